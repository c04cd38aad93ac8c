// One question of the maths quiz, as the server sends it to everybody: the sum, the four answers and which is right.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game::modes::math_quiz {

struct Question {
    int index = 0;
    float sendTime = 0;
    std::string question;
    std::string answerA;
    std::string answerB;
    std::string answerC;
    std::string answerD;
    int indexRightAnswer = 0;
};
BOOST_DESCRIBE_STRUCT(Question, (), (index, sendTime, question, answerA, answerB, answerC, answerD, indexRightAnswer))

}  // namespace game::modes::math_quiz
