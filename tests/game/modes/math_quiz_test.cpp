/*
 * Checks the math quiz at three depths: the sums, questions and configuration by themselves, then
 * the bots over whole matches, then the rules of a round with three people under the test's
 * control. In the party tests the server holds the truth about turns, scores and the right answer,
 * while the look of the buttons is read on a client. Points depend on who was right first, so
 * those tests open a question with RunUntilQuestion and then answer in a fixed order.
 */
#include <gmock/gmock.h>

#include "game/core/score/game_score_manager.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/modes/score/math_quiz/math_game_bot_controller.h"
#include "game/modes/score/math_quiz/math_game_controller.h"
#include "game/modes/score/math_quiz/questions/expression.h"
#include "game/modes/score/math_quiz/teacher/lighting_skill.h"
#include "platform/ui/input.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::math_quiz {
namespace {

using support::Stage;
using testing::Each;
using testing::ElementsAre;
using Pupil = MathPlayerController;

// The generator puts the right answer in slots 1 to 3, as a test below checks, so the fourth
// button is wrong whatever the question.
constexpr int kNeverRight = 4;

TEST(MathQuestions, SumsAreWorkedOutAndAnythingElseIsRefused) {
    EXPECT_EQ(FillLetters("a*(b-a)", {12, 3}), "12*(3-12)");
    EXPECT_EQ(AsWritten("12*(3-12)*2"), "12\u00D7(3-12)\u00D72");
    EXPECT_EQ(AsTyped(AsWritten("12*(3-12)*2")), "12*(3-12)*2");
    // An empty optional means refusal. 9-3-2 gives 4 only when read from the left, as (9-3)-2;
    // from the right it would be 8. 9999*9999 is 99,980,001, which a 32-bit int could hold, so the
    // limit that refuses it is a tighter one.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2+3*4", 14}, {"(5-9)*2", -8}, {"9-3-2", 4}, {"7/2", {}}, {"3+c", {}}, {"(3", {}}, {"", {}}, {"9999*9999", {}},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(Evaluate(text), result) << text;
}

TEST(MathQuestions, HaveOneRightAnswerBeforeDAndThreeDistinctPositiveWrongOnes) {
    const support::TestDevice device;
    const MathGameConfig config = MathGameConfig::Load();
    QuestionController generator(config);
    std::set<int> rightSlots;
    for (int i = 0; i < 1000; ++i) {
        const Question asked = generator.GetQuestionObject(1 + i % 10);
        SCOPED_TRACE(asked.question);
        std::vector<int> answers;
        for (const auto& text : {asked.answerA, asked.answerB, asked.answerC, asked.answerD})
            answers.push_back(std::stoi(text));
        ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 4u);
        ASSERT_EQ(answers.at(asked.indexRightAnswer - 1), Evaluate(asked.question));
        // The right answer is taken out first because it is not held to be positive; only the
        // three wrong ones must be above zero.
        answers.erase(answers.begin() + asked.indexRightAnswer - 1);
        ASSERT_THAT(answers, Each(testing::Gt(0)));
        rightSlots.insert(asked.indexRightAnswer);
    }
    EXPECT_THAT(rightSlots, ElementsAre(1, 2, 3));
}

TEST(MathQuestions, AConfigurationThatCannotBePlayedGivesWayToTheBuiltInOne) {
    const support::TestDevice device;
    MathGameConfig sound = MathGameConfig::Load();
    // Nine is a mark: the built-in configuration has 2 here, so the loaded punishPoint tells which
    // of the two was used.
    sound.punishPoint = 9;
    const auto punishmentWith = [](const std::string& text) {
        RemoteConfigSDK::Data().math_game_config = text;
        return MathGameConfig::Load().punishPoint;
    };
    EXPECT_EQ(punishmentWith(ToJson(sound).Dump()), 9);
    EXPECT_EQ(punishmentWith("{"), 2);
    EXPECT_EQ(punishmentWith("{}"), 2);

    const std::function<void(MathGameConfig&)> faults[] = {
        [](auto& config) { config.numberOfQuestions = 21; },
        [](auto& config) { config.timeEachRound = 0; },
        [](auto& config) { config.bonusPoints.pop_back(); },
        [](auto& config) { config.valueRange[4].difficulty.to = 5; },
        [](auto& config) { config.detailedDifficulty[0].formatString = "a+b+c"; },
        [](auto& config) { config.detailedDifficulty[2].valueRange[1].to = 900'000; },
    };
    // Must stay a reference: the message works out the fault's index from its address within the
    // array.
    for (const auto& spoil : faults) {
        MathGameConfig config = sound;
        spoil(config);
        EXPECT_EQ(punishmentWith(ToJson(config).Dump()), 2) << "fault " << &spoil - faults;
    }
}

MathGameController& Quiz() {
    return *MathGameController::Instance();
}

// The bots think by this table, whatever their levels. A bot's answer is right when its score rises before the
// next question.
TEST(MathQuizBot, SlipsMoreOftenWithEachQuestionAfterTheSureOnes) {
    // Two sure questions, then a chance of slipping that climbs from 20 in steps of 20: four steps
    // reach the cap of 100, which the checks at the end expect from question 6 on.
    const MathGameAIConfig thinking{
        .numAnswerSureRight = 2, .startPercentDie = 20, .maxPercentDie = 100, .percentDieIncreaseEachTurn = 20};
    support::Party party{
        {.clients = 1, .games = std::vector<std::string>(3, "MathGame"), .bots = 5, .latency = 0.1, .pilots = false}};
    std::map<int, int> slips, answers;  // by question
    std::map<PlayerId, int> scoresAsked;
    Ref<MathGameController> rigged;
    int asked = 0;
    // Before the first question, once the bots are there.
    const auto rig = [&](const MathGameController& quiz) {
        bool isRigged = false;
        for (const auto& pupil : quiz.roomController->Participants<Pupil>()) {
            if (!pupil->IsBot()) continue;
            // The new mind is linked both ways: it gets the bot's controller, and the controller's
            // botAI is turned to it so that the bot thinks by the test's table.
            auto& ai = pupil->Self().Add<MathGameAI>(thinking);
            ai.botController = pupil->botController;
            pupil->botController->botAI = ai;
            isRigged = true;
        }
        return isRigged;
    };
    const auto watch = [&] {
        party.Server().Do([&] {
            const auto quiz = MathGameController::Instance();
            if (!quiz) return;
            // A match is rigged once, on turn 0. While no bot has joined, rig returns false and
            // the next call tries again.
            if (quiz.Get() != rigged.Get() && quiz->currTurn == 0 && rig(*quiz)) {
                rigged = quiz;
                asked = 0;
            }
            if (quiz->currTurn == asked) return;
            // A question is counted only when the turn right after it is seen. The step from 0 to
            // 1 has no answer behind it, and a missed turn would leave the total below 15.
            const bool isNext = asked > 0 && quiz->currTurn == asked + 1;
            for (const auto& pupil : quiz->roomController->Participants<Pupil>()) {
                if (!pupil->IsBot()) continue;
                const auto before = scoresAsked.find(pupil->uniquePlayerId);
                if (isNext && before != scoresAsked.end()) {
                    ++answers[asked];
                    // A score does not fall below 0, so a wrong answer can leave it where it was;
                    // an equal score is a slip too.
                    slips[asked] += pupil->visualScore <= before->second;
                }
                scoresAsked[pupil->uniquePlayerId] = pupil->visualScore;
            }
            asked = quiz->currTurn;
        });
    };
    party.RunUntilStage(Stage::Preview);
    ASSERT_TRUE(party.RunUntil(
        [&] {
            watch();
            return support::Party::StageOf(party.Client(0)) == Stage::EndBoard;
        },
        1200));

    SCOPED_TRACE(testing::PrintToString(slips));
    // Three matches with five bots give 15 answers to a question. The tenth is left out, as no
    // later question closes it.
    for (int question = 1; question <= 9; ++question) ASSERT_EQ(answers[question], 15) << question;
    EXPECT_EQ(slips[1] + slips[2], 0);
    EXPECT_GT(slips[3], 0);
    EXPECT_LT(slips[3], slips[5]);
    for (int question = 6; question <= 9; ++question) EXPECT_EQ(slips[question], 15) << question;
}

// Three people, who answer only when the test does.
class MathQuiz : public support::ModeTest<Pupil> {
protected:
    MathQuiz() : ModeTest({.clients = 3, .games = {"MathGame"}, .bots = 0, .latency = 0.1, .pilots = false}) {}

    static Pupil& Me() { return *GlobalGameManager::GetLocalPlayerController<Pupil>(); }
    std::vector<int> Scores() { return {OnServer(0).visualScore, OnServer(1).visualScore, OnServer(2).visualScore}; }
    std::optional<int> RightAnswer() {
        return party.Server().Do([] { return Quiz().RightAnswerIndex(); });
    }
    int Turn() {
        return party.Server().Do([] { return Quiz().currTurn.Get(); });
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The extra 0.2 s
    // lets the question that the server has opened reach the phones.
    void RunUntilQuestion(int turn) {
        ASSERT_TRUE(party.RunUntil([&] { return Turn() == turn; }, 15));
        party.Run(0.2);
    }
    void Answer(int who, int answer) {
        const std::array keys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
        Press(who, keys.at(answer - 1), 0.2);
    }
    // Those that have been judged, such as "4 red".
    std::vector<std::string> MarkedButtons(int who) {
        return party.Client(who).Do([] {
            std::vector<std::string> marked;
            // Counts every button, marked or not, from 1, so that the numbers match those Answer
            // takes.
            for (int index = 1; const auto& answer : Quiz().mathUiController->answers) {
                const std::string& tone = answer->Self().Require<Box>().tone;
                if (tone == "green" || tone == "red") marked.push_back(fmt::format("{} {}", index, tone));
                ++index;
            }
            return marked;
        });
    }
    QuestionState Dot(int who, int index) {
        return party.Client(who).Do([&] { return Quiz()._questionCountController->listQuestionDot[index]->State(); });
    }
    static std::size_t Bolts(const Device& device) {
        return device.Do([] { return FindComponents<LightingSkill>().size(); });
    }
};

TEST_F(MathQuiz, PaysRightAnswersByTheirOrderAndStrikesTheWrongOnes) {
    RunUntilQuestion(1);
    const int right = RightAnswer().value();
    // Person 0's wrong answer is its one answer, so the right one after it changes nothing. Person
    // 2 is right first, for 6 points, and person 1 second, for 5.
    Answer(0, kNeverRight);
    Answer(0, right);
    Answer(2, right);
    Answer(1, right);
    EXPECT_THAT(Scores(), ElementsAre(0, 5, 6));
    EXPECT_THAT(MarkedButtons(0), ElementsAre("4 red"));
    EXPECT_THAT(MarkedButtons(1), ElementsAre(fmt::format("{} green", right)));
    party.Run(0.8);
    for (const Device& device : party.Devices()) EXPECT_EQ(Bolts(device), 1u) << device.Name();

    RunUntilQuestion(2);
    EXPECT_EQ(Dot(0, 0), QuestionState::WRONG);
    EXPECT_EQ(Dot(1, 0), QuestionState::PASSED);
    EXPECT_EQ(Dot(1, 1), QuestionState::CURRENT);
    // Nobody answers question 2, and its end costs everyone 2 points: 5 becomes 3, 6 becomes 4,
    // and 0 stays 0.
    party.Run(7.3);
    EXPECT_THAT(Scores(), ElementsAre(0, 3, 4));
    EXPECT_THAT(MarkedButtons(1), testing::IsEmpty());
}

TEST_F(MathQuiz, WritesATimesSignWhereTheSumHasAStar) {
    RunUntilQuestion(1);
    const auto shown = party.Client(0).Do([] {
        MathUIController& ui = *Quiz().mathUiController;
        ui.ShowQuestion({.question = "(1+4)*0-2*3", .answerA = "2", .answerB = "3", .answerC = "4", .answerD = "-6"});
        return std::pair{ui.onBoardQuestionText->text, ui.onPaperQuestionText->text};
    });
    EXPECT_EQ(shown.first, "(1+4)\u00D70-2\u00D73");
    EXPECT_EQ(shown.second, shown.first);
}

TEST_F(MathQuiz, TakesALastMomentAnswerAndThenAnswersForASilentPhone) {
    RunUntilQuestion(1);
    party.Client(2).Pause();
    Answer(0, *RightAnswer());
    // Takes person 1 close to the end of the 7 s that the silent phone is later charged in full.
    party.Run(6.4);
    Answer(1, *RightAnswer());
    EXPECT_THAT(Scores(), ElementsAre(6, 5, 0));
    RunUntilQuestion(2);
    EXPECT_EQ(OnServer(2).timeSubmitAnswer.Get(), 7);
}

TEST_F(MathQuiz, ClosesAQuestionWhenTheLastToOweAnAnswerLeaves) {
    RunUntilQuestion(1);
    Answer(0, kNeverRight);
    Answer(1, *RightAnswer());
    party.Client(2).Kill();
    party.Run(0.5);
    // An empty result means the question is closed, half a second after the departure instead of
    // when its time is up.
    EXPECT_EQ(RightAnswer(), std::nullopt);
    party.Run(8);
    EXPECT_EQ(Turn(), 2);
}

TEST_F(MathQuiz, WaitsForTheRestWhenOneWhoAnsweredLeavesAndStrikesOnlyThoseStillThere) {
    RunUntilQuestion(1);
    Answer(2, kNeverRight);
    Answer(0, kNeverRight);
    party.Client(2).Kill();
    party.Run(1);
    // Person 1 still owes an answer, so the question must be open; had the departure closed it,
    // value() would throw.
    Answer(1, RightAnswer().value());
    party.Run(0.8);
    EXPECT_EQ(Bolts(party.Client(1)), 1u);
    RunUntilQuestion(2);
}

TEST_F(MathQuiz, IgnoresEarlyAndRepeatedAnswersAndImpossibleTimes) {
    party.Client(0).Do([] {
        Me().CmdSubmitAnswer(1);
        // One NaN added to a running total would stay for good, and a negative time would improve
        // a rank.
        for (const float time : {-5.f, NAN, INFINITY}) Me().CmdAddTimeSubmitAnswer(time);
    });
    party.Run(0.5);
    EXPECT_FALSE(OnServer(0).isPlayerAnswer);
    EXPECT_EQ(OnServer(0).timeSubmitAnswer.Get(), 0);

    RunUntilQuestion(1);
    party.Client(0).Do([right = *RightAnswer()] {
        for (int i = 0; i < 3; ++i) Me().CmdSubmitAnswer(right);
    });
    party.Run(0.5);
    EXPECT_THAT(Scores(), ElementsAre(6, 0, 0));
    EXPECT_TRUE(RightAnswer());
}

TEST_F(MathQuiz, RanksByPointsAndEqualsByTimeAfterTheTenthQuestion) {
    for (int turn = 1; turn <= 10; ++turn) {
        RunUntilQuestion(turn);
        // Persons 2 and 0 both end on 0 points. Person 2 answers sooner each turn, so its smaller
        // total time puts it second, for 8, ahead of person 0 with 5.
        Answer(2, kNeverRight);
        Answer(0, kNeverRight);
        Answer(1, *RightAnswer());
    }
    party.RunUntilStage(Stage::Board);
    EXPECT_EQ(Turn(), 10);
    EXPECT_THAT(party.Server().Do([] { return GameScoreManager::Instance().dictPlayerScore; }),
                ElementsAre(testing::Pair(ids[1], 13), testing::Pair(ids[2], 8), testing::Pair(ids[0], 5)));
}

}  // namespace
}  // namespace game::modes::math_quiz
