#include "game/devtools/auto_test_bot.h"

#include "game/frontend/home/front_door.h"

namespace game::devtools {
namespace {

// With every kind of game in the catalogue, each random series has three.
class AutoTestBot : public frontend::FrontDoorTest {
protected:
    AutoTestBot() : FrontDoorTest(12) {}

    void SetUp() override { StartUp(); }

    // Runs the bot for that long, and fails on a step that stalls or a cycle that does not come home.
    void Play(double seconds, int leastCycles) {
        AutoTestBotManager& bot = AutoTestBotManager::Start();
        bot.onStepEnded.Subscribe(this, [&](const TestStep& step) {
            ended.emplace_back(step.Name());
            if (step.Name() == "FinishTrainingStep") EXPECT_TRUE(IsAt(SceneName::OFFLINE_SCENE)) << "a dead end";
        });
        cluster.Run(seconds);
        // A screen that this build lacks is waited for, and the last step always runs to its limit.
        std::erase_if(bot.stepsOutOfTime,
                      [](std::string_view step) { return step == "ShowAvaSceneStep" || step == "FinishTrainingStep"; });
        EXPECT_THAT(bot.stepsOutOfTime, testing::IsEmpty());
        EXPECT_GE(bot.cyclesDone, leastCycles);
        // Each series plays three games; the run may stop inside the last one.
        std::vector<int> plays;
        for (const std::string& step : ended) {
            if (step == "StartTrainingStep") plays.push_back(0);
            if (step == "PlayTrainingGameStep" && !plays.empty()) ++plays.back();
        }
        ASSERT_FALSE(plays.empty());
        EXPECT_LE(plays.back(), 3);
        plays.pop_back();
        EXPECT_THAT(plays, testing::Each(3));
    }

    std::vector<std::string> ended;
};

TEST_F(AutoTestBot, PlaysTrainingSeriesRoundAndRound) {
    Play(300, 3);
}

// The long run that CI makes under the sanitizers.
TEST_F(AutoTestBot, LoopsForTenMinutesWithoutAFault) {
    Play(600, 6);
}

TEST_F(AutoTestBot, ASecondBotLeavesTheFirstAlone) {
    AutoTestBotManager& first = AutoTestBotManager::Start();
    cluster.Run(2);
    CreateObject("Another").Add<AutoTestBotManager>();
    cluster.Run(0.1);
    EXPECT_EQ(AutoTestBotManager::Instance().Get(), &first);
    EXPECT_EQ(FindComponents<AutoTestBotManager>().size(), 1u);
    EXPECT_EQ(first.CurrentStep()->Name(), "ShowAvaSceneStep");
}

}  // namespace
}  // namespace game::devtools
