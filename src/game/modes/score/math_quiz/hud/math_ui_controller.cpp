/*
 * Drives the quiz screen: a click goes to the game controller, which calls back to lock the
 * buttons and mark the result. ShowQuestion resets everything before filling in new texts, and
 * LockAnswer picks the button that AnswerCorrect or AnswerWrong later marks.
 */
#include "game/modes/score/math_quiz/hud/math_ui_controller.h"

#include "game/modes/score/math_quiz/math_game_controller.h"
#include "game/modes/score/math_quiz/questions/expression.h"

namespace game::modes::math_quiz {

void MathUIController::OnStart() {
    BaseUIController::OnStart();
    for (int index = 1; const auto& answer : answers) {
        // The index is captured by value, so each button keeps its own number, from 1 to match
        // LockAnswer.
        answer->button->onClick.Subscribe(this, [index] { MathGameController::Instance()->ClientSubmitAnswer(index); });
        ++index;
    }
}

void MathUIController::GameSessionStart() {
    BaseUIController::GameSessionStart();
    scoreBoxHolder->Show();
    scoreBoxHolder->SetTargetForScoreBoard();
}

void MathUIController::ResetUIProps() {
    // With no locked answer, a late result marks nothing on the fresh buttons.
    currentAnswer = nullptr;
    for (const auto& answer : answers) {
        answer->ResetState();
        answer->answerText->text = "---";
        answer->button->interactable = true;
    }
}

void MathUIController::ShowQuestion(const Question& question) {
    scoreBoxHolder->SetTargetForScoreBoard();  // for whoever loaded late
    ResetUIProps();
    const std::array texts{question.answerA, question.answerB, question.answerC, question.answerD};
    // The four texts need four buttons; at() throws if there are fewer.
    for (std::size_t i = 0; i < texts.size(); ++i) answers.at(i)->answerText->text = texts[i];
    onPaperQuestionText->text = onBoardQuestionText->text = AsWritten(question.question);
    onPaperQuestionText->Show();
    questionTextScript->FadeIn();

    const auto player = GlobalGameManager::LocalPlayerController();
    // A pupil who has finished still sees the question, but gets no buttons.
    if (player && !player->isPlayerFinish) answerPanel->Show();
}

void MathUIController::ShowCountDownClock(float seconds) {
    countDownClock->Show();
    // Without this, two countdowns would write to the same clock.
    clock.Stop();
    clock = StartRoutine(StartCountdownClock(seconds));
}

Routine MathUIController::StartCountdownClock(float seconds) {
    for (float time = seconds; time > 0; time -= Time::Delta()) {
        timeObject->fill = time / seconds;
        // Of 10 seconds, 6 left is green, 4 is yellow, and 2.5 is already red because the
        // comparison is strict.
        timeObject->tone = timeObject->fill > 0.5f ? "green" : timeObject->fill > 0.25f ? "yellow" : "red";
        co_await NextFrame();
    }
    // The last pass leaves a small positive fill, so the clock is emptied here.
    timeObject->fill = 0;
}

void MathUIController::HideCountDownClock() {
    clock.Stop();
    countDownClock->Hide();
    onPaperQuestionText->Hide();
}

void MathUIController::LockAnswer(int answerIndex) {
    currentAnswer = answerIndex >= 1 && answerIndex <= std::ssize(answers) ? answers[answerIndex - 1] : nullptr;
    for (const auto& answer : answers) answer->button->interactable = answer == currentAnswer;
}

void MathUIController::AnswerCorrect() const {
    if (currentAnswer) currentAnswer->PlayCorrectAnim();
}

void MathUIController::AnswerWrong() const {
    if (currentAnswer) currentAnswer->PlayWrongAnim();
}

void MathUIController::MiniGameEnd() {
    BaseUIController::MiniGameEnd();
    HideCountDownClock();
    answerPanel->Hide();
    onBoardQuestionText->Hide();
}

}  // namespace game::modes::math_quiz
