// The row of dots that shows how far the quiz is, and how the local player has done.
#pragma once

#include "game/prelude.h"

namespace game::modes::math_quiz {

enum class QuestionState { PASSED, WRONG, NOT_PASSED, CURRENT };

// Its object's children are its looks, in the order of QuestionState.
class QuestionDot : public Component {
public:
    Vec3 lastQuestionSize{1.2f};

    QuestionState State() const { return state; }
    void SetState(QuestionState newState);
    void SetLastQuestion() const;

private:
    QuestionState state = QuestionState::NOT_PASSED;
};

class QuestionCountController : public Component {
public:
    Template dotPrefab;
    std::vector<Ref<QuestionDot>> listQuestionDot;

    void Initialize(int numQuestion);
    // Counted from 1.
    void Answer(int questionIndex, bool isTrue);
    // Counted from 0. An earlier question with no result shows as wrong.
    void SetCurrQuestion(int currQuestionIndex) const;

private:
    void ShowResult(int index) const;

    std::vector<bool> listAnswer;
};

}  // namespace game::modes::math_quiz
