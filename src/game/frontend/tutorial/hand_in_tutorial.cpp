#include "game/frontend/tutorial/hand_in_tutorial.h"

#include "platform/ui/rect.h"

namespace game::frontend {

void HandInTutorial::OnCreate() {
    pos = rectTransform->LocalPosition();
    rectTransform->Hide();
    btnClick->Self().Hide();
}

void HandInTutorial::ShowHandInTut(Object& target, std::function<void()> callback) {
    const Vec2 center = ScreenCenter(target);
    Object& button = btnClick->Self();
    button.Require<Rect>().size = SizeOf(target) + Vec2(1);
    button.Hide();
    SetScreenCenter(button, center);
    btnClick->onClick.Clear();
    btnClick->onClick.Subscribe(this, [this, callback = std::move(callback)] {
        btnClick->Self().Hide();
        callback();
        StopShowHand();
    });
    rectTransform->SetLocalPosition(pos);
    SetScreenCenter(*rectTransform, center);
    rectTransform->Show();
    animator->SetTrigger("show");
    button.Show();
}

void HandInTutorial::StopShowHand() {
    animator->SetTrigger("stopshow");
    rectTransform->Hide();
    rectTransform->SetLocalPosition(pos);
    btnClick->Self().Hide();
}

}  // namespace game::frontend
