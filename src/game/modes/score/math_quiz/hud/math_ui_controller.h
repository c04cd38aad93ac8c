// The question on the board and on the paper, the four answers, the answer clock and everybody's score.
#pragma once

#include "game/core/decor/text_effects.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/hud/player_panels.h"
#include "game/modes/score/math_quiz/hud/answer_button.h"
#include "game/modes/score/math_quiz/questions/question.h"

namespace game::modes::math_quiz {

class MathUIController : public BaseUIController {
public:
    std::vector<Ref<AnswerButton>> answers;  // A to D
    Ref<Text> onBoardQuestionText;
    Ref<TextMeshAppearEffect> questionTextScript;
    Ref<Text> onPaperQuestionText;
    Ref<Object> answerPanel;
    Ref<Object> countDownClock;
    Ref<Box> timeObject;  // the part of the clock that empties
    Ref<ScoreBoxes> scoreBoxHolder;

    void GameSessionStart() override;

    void ResetUIProps();
    void ShowQuestion(const Question& question);
    void HideQuestion() const { questionTextScript->FadeOut(); }
    void SetQuestionText(std::string text) const { onBoardQuestionText->text = std::move(text); }
    void ShowCountDownClock(float seconds);
    void HideCountDownClock();

    // Leaves that button, from 1, lit and greys the others. Any other number greys them all.
    void LockAnswer(int answerIndex);
    // These mark the locked answer, if there is one.
    void AnswerCorrect() const;
    void AnswerWrong() const;

protected:
    void OnStart() override;
    void MiniGameEnd() override;

private:
    Routine StartCountdownClock(float seconds);

    Ref<AnswerButton> currentAnswer;
    RoutineHandle clock;
};

}  // namespace game::modes::math_quiz
