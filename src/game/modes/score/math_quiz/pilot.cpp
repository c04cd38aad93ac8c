/*
 * Plays the quiz through the screen: it waits for the paper, reads the sum from it and taps a
 * button by name.
 */
#include "game/modes/score/math_quiz/pilot.h"

#include "game/modes/score/math_quiz/math_game_controller.h"
#include "game/modes/score/math_quiz/questions/expression.h"
#include "platform/ui/probe.h"

namespace game::modes::math_quiz {
namespace {

void Answer(const MathUIController& hud) {
    const std::string result = std::to_string(Evaluate(AsTyped(hud.onPaperQuestionText->text)).value());
    Ref<AnswerButton> choice = Random::Pick(hud.answers);
    // A guess keeps the random pick, which can still be right: with four equally likely buttons,
    // 0.25 * 3/4 or about 19% of the answers are wrong.
    const bool isGuessing = Random::Value() < 0.25f;
    for (const auto& answer : hud.answers) {
        if (!isGuessing && answer->answerText->text == result) choice = answer;
    }
    (void)TapTarget("#" + choice->Self().name);
}

}  // namespace

Routine FairPupil() {
    // The HUD is looked up once, so the scene must be wired before this routine starts.
    const MathUIController& hud = *MathGameController::Instance()->mathUiController;
    for (;;) {
        while (!hud.onPaperQuestionText->Self().IsActive()) co_await NextFrame();
        const bool isDaydreaming = Random::Value() < 0.03f;
        co_await Seconds(isDaydreaming ? 8 : Random::Range(0.8f, 3.5f));
        Answer(hud);
        co_await Seconds(0.2);
    }
}

}  // namespace game::modes::math_quiz
