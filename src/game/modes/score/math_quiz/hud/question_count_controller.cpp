/*
 * Keeps one result and one dot per question, and redraws dots from the stored results. Initialize
 * has to come first, since it sizes both lists alike and the later index checks rely on that.
 */
#include "game/modes/score/math_quiz/hud/question_count_controller.h"

namespace game::modes::math_quiz {

void QuestionDot::SetState(QuestionState newState) {
    state = newState;
    // The enum value is used as the child's index, so reordering QuestionState means reordering
    // the prefab's children.
    for (Object& look : Self().Children()) look.SetActive(look.SiblingIndex() == static_cast<int>(state));
}

void QuestionDot::SetLastQuestion() const {
    for (Object& look : Self().Children()) look.SetLocalScale(lastQuestionSize);
}

// Call this once, with at least one question: dots are appended, and the last of them is enlarged.
void QuestionCountController::Initialize(int numQuestion) {
    listAnswer.assign(numQuestion, false);
    for (int i = 0; i < numQuestion; ++i) {
        listQuestionDot.emplace_back(Instantiate(dotPrefab, {.parent = Self()}).Add<QuestionDot>());
        listQuestionDot.back()->SetState(QuestionState::NOT_PASSED);
    }
    listQuestionDot.back()->SetLastQuestion();
}

// The server's configuration may have more questions than this device's.
void QuestionCountController::Answer(int questionIndex, bool isTrue) {
    if (questionIndex < 1 || questionIndex > std::ssize(listAnswer)) return Log::Error("QuestionIndex OutOfBound 1");
    listAnswer[questionIndex - 1] = isTrue;
    ShowResult(questionIndex - 1);
}

void QuestionCountController::SetCurrQuestion(int currQuestionIndex) const {
    const int count = static_cast<int>(listQuestionDot.size());
    // With 10 dots and index 3, dots 0 to 2 are redrawn from their results and dot 3 becomes
    // current; index 10 redraws all ten and then logs errors.
    for (int i = 0; i < std::min(currQuestionIndex, count); ++i) ShowResult(i);
    if (currQuestionIndex > count) Log::Error("SetCurrQuestion OutOfBound 1");
    if (currQuestionIndex < 0 || currQuestionIndex >= count) return Log::Error("SetCurrQuestion OutOfBound 2");
    listQuestionDot[currQuestionIndex]->SetState(QuestionState::CURRENT);
}

void QuestionCountController::ShowResult(int index) const {
    listQuestionDot[index]->SetState(listAnswer[index] ? QuestionState::PASSED : QuestionState::WRONG);
}

}  // namespace game::modes::math_quiz
