// One of the four answers, and how it looks once it has been judged.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::modes::math_quiz {

class AnswerButton : public Component {
public:
    // For an object made from the prefab "modes/math_quiz/answer_button".
    static AnswerButton& Wire(Object& object);

    Ref<Button> button;
    Ref<Text> answerText;

    void ResetState() const { ShowLook(normalTone, ""); }
    void PlayCorrectAnim() const { ShowLook("green", "icons/check"); }
    void PlayWrongAnim() const { ShowLook("red", "icons/close"); }

private:
    void ShowLook(const std::string& tone, const std::string& markSprite) const;

    Ref<Box> face;
    Ref<Image> mark;
    std::string normalTone;
};

}  // namespace game::modes::math_quiz
