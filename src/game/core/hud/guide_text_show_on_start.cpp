/*
 * Swings the text's alpha between 1 and 0 from frame to frame and, once told to stop, hides it
 * after it next reaches 0.
 */
#include "game/core/hud/guide_text_show_on_start.h"

namespace game::core {

void GuideTextShowOnStart::GameSessionStart() {
    txtGuide->Self().Show();
    Invoke(timeShow, [this] { Stop(); });
}

void GuideTextShowOnStart::OnUpdate() {
    if (!txtGuide || !txtGuide->Self().IsActive()) return;
    if (isStopped) return txtGuide->Self().Hide();
    Color& color = txtGuide->color;
    // At 2.5 a second, one fade takes 0.4 seconds.
    color.a -= static_cast<float>(fadeDirection) * fadePerSecond * Time::Delta();
    if (color.a >= 1) {
        color.a = 1;
        fadeDirection = 1;
    } else if (color.a <= 0) {
        color.a = 0;
        fadeDirection = -1;
        if (isStopping) isStopped = true;
    }
}

}  // namespace game::core
