/*
 * Binds an answer's parts to its prefab object and switches its colour and mark between the
 * neutral and judged looks.
 */
#include "game/modes/score/math_quiz/hud/answer_button.h"

#include "platform/engine/tween.h"

namespace game::modes::math_quiz {

AnswerButton& AnswerButton::Wire(Object& object) {
    auto& answer = object.Add<AnswerButton>();
    answer.button = object.Require<Button>();
    answer.answerText = object.Find<Text>("Label");
    answer.face = object.Require<Box>();
    answer.mark = object.Find<Image>("Mark");
    // Read before any look is applied, because ResetState restores this tone.
    answer.normalTone = answer.face->tone;
    return answer;
}

void AnswerButton::ShowLook(const std::string& tone, const std::string& markSprite) const {
    face->tone = tone;
    mark->sprite = markSprite;
    // An empty sprite name means no mark, so there is nothing to pop in.
    if (markSprite.empty()) return;
    mark->Self().SetLocalScale(Vec3(0));
    TweenScale(mark->Self(), Vec3(1), {.seconds = 0.25f, .ease = Ease::OutBack});
}

}  // namespace game::modes::math_quiz
