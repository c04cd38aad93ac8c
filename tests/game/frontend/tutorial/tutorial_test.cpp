/*
 * Plays the tutorial as a newcomer would, by reading bubbles and tapping where the hand points,
 * while simulated time runs. The fixture clears the completion flag before the home scene is
 * reached and collects the tutorial's logged events from the start. Tests that need another
 * newcomer clear both completion flags and come home again, because it is the arrival that decides
 * whether a tutorial begins.
 */
#include "game/core/costume/skin_tables.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/local_data.h"
#include "game/frontend/home/front_door.h"
#include "game/frontend/tutorial/tutorial_manager.h"
#include "game/meta/rewards/show_reward.h"
#include "game/room/lobby/room_panel_controller.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"

namespace game::frontend {
namespace {

class Tutorial : public FrontDoorTest {
protected:
    // Both steps belong before Arrive: the flag is looked at on arrival, and a later subscription
    // could miss the first event. Events without the prefix are dropped, so the list can be
    // compared as a whole.
    Tutorial() {
        LocalData::SaveCompleteTutorialDone(false);
        CoreAnalytic::OnLogged().Subscribe(this, [this](const std::string& name, const EventParameters&) {
            if (name.starts_with("FTUE_")) steps.push_back(name);
        });
    }

    // A failed ASSERT in this helper, as in FollowHand and ReadBubble, returns from the helper
    // only; the calling test goes on with its next line.
    void Arrive() {
        Scenes::Instance().Load(SceneName::INIT_SCENE);
        ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));
    }

    [[nodiscard]] bool Await(std::string_view target, double limit) {
        return cluster.RunUntil([&] { return Shows(target); }, limit);
    }

    // Taps where the hand points, once it does.
    void FollowHand(double limit = 30) {
        ASSERT_TRUE(Await("#Hand/Click", limit)) << "the hand pointed nowhere";
        Tap("#Hand/Click");
    }

    void ReadBubble() {
        ASSERT_TRUE(Await("Tap to continue", 5));
        Tap("#EndStep");
    }

    static std::vector<std::string> AllSteps() {
        std::vector<std::string> all{"FTUE_Start"};
        for (int step = 1; step <= 9; ++step) all.push_back(fmt::format("FTUE_Step_{}", step));
        all.emplace_back("FTUE_End");
        return all;
    }

    // Tests compare this with a count taken earlier, so it does not matter how many common skins
    // the player starts with.
    static int OwnedCommonSkins() {
        const auto skins = core::SkinTables::Instance().OfRarity("Common");
        return static_cast<int>(
            std::ranges::count_if(skins, [](const auto& skin) { return Player().IsUnlockSkin(skin.id); }));
    }

    std::vector<std::string> steps;
};

TEST_F(Tutorial, ANewcomerPlaysThreeGamesWithBotsAndIsGivenACommonSkin) {
    Arrive();
    EXPECT_FALSE(Shows("DAILY GIFTS")) << "the tutorial comes first";
    const int ownedBefore = OwnedCommonSkins();
    ReadBubble();
    FollowHand();
    ASSERT_TRUE(Reaches(SceneName::ROOM_SCENE, 10));
    EXPECT_THAT(Room().listGame, testing::ElementsAre("MonsterGame", "KickBombGame", "MathGame"));
    EXPECT_EQ(Room().roomType, RoomType::SELECT_GAME);

    FollowHand();
    const auto panel = RoomPanelController::Instance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->listRoomSlotData.listData.size(), 6) << "the host and five bots";
    FollowHand(40);  // ready, in the first game

    // The bubble over the end board goes by itself.
    ASSERT_TRUE(Await("Congratulation! Let's get your first beautiful skin!", 300));
    EXPECT_FALSE(Shows("#Replay")) << "the board's buttons wait for the skin";
    // The instance is tested before it is asked anything, because there may be none until the
    // reward is shown.
    ASSERT_TRUE(
        cluster.RunUntil([] { return meta::ShowReward::Instance() && meta::ShowReward::Instance()->IsShowing(); }, 8));
    EXPECT_EQ(OwnedCommonSkins(), ownedBefore + 1) << "given before its card shows";
    cluster.Run(3);
    Tap("#TapArea");
    FollowHand();
    ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));

    // Comparing whole lists fails on a missing, repeated or misplaced event, not just on a wrong
    // last one.
    EXPECT_EQ(steps, AllSteps());
    EXPECT_FALSE(TutorialManager::IsUnderWay());
    EXPECT_TRUE(LocalData::GetIsCompleteTutorialDone());
    EXPECT_FALSE(TutorialManager::Instance()) << "neither the tutorial that came along nor the home scene's own";
    EXPECT_EQ(OwnedCommonSkins(), ownedBefore + 1) << "given once";
    EXPECT_TRUE(Shows("DAILY GIFTS")) << "now the day's gift";
}

TEST_F(Tutorial, OneThatWasLeftHalfwayIsOverAtTheNextArrival) {
    Arrive();
    ReadBubble();
    // The player leaves while the hand is showing, with the remaining steps still unplayed.
    ASSERT_TRUE(Await("#Hand/Click", 5));
    ComeHomeAgain();
    cluster.Run(2);
    EXPECT_FALSE(TutorialManager::Instance());
    EXPECT_FALSE(Shows("#Hand/Click"));
    EXPECT_TRUE(LocalData::GetIsCompleteTutorialDone());
    // The end is logged although the steps in between never were, so an abandoned tutorial is
    // closed and not resumed.
    EXPECT_EQ(steps.back(), "FTUE_End");
    ASSERT_TRUE(Shows("DAILY GIFTS")) << "the gifts are offered from then on";
    Tap("#Window/Close");
    Tap("#Play");
    EXPECT_TRUE(Shows("Finding room")) << "the home screen answers";
}

TEST_F(Tutorial, APlayerWithCoinsOrADeviceSetSoIsNotWalkedThrough) {
    Arrive();
    // The settings override is not undone inside the loop, so its case has to stay last or it
    // would also decide the ones after it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"one coin", [] { Player().AddCoin(1); }},
        {"tutorial.startDone",
         [] { Settings::Instance().Override(Json::Parse(R"({"tutorial": {"startDone": true}})"), "the test"); }},
    };
    for (const auto& [who, prepare] : cases) {
        SCOPED_TRACE(who);
        // Whatever an earlier arrival began is ended before the flags are cleared, so that the
        // next arrival meets a newcomer again.
        TutorialManager::CompleteTutorial();
        cluster.Run(0.1);
        LocalData::SaveCompleteTutorial(false);
        LocalData::SaveCompleteTutorialDone(false);
        // Takes back the coin of the first case, so the second one rests on the setting alone.
        if (Player().GetCurrCoin() > 0) Player().AddCoin(-Player().GetCurrCoin());
        prepare();
        ComeHomeAgain();
        cluster.Run(1);
        EXPECT_FALSE(Shows("Tap to continue"));
        EXPECT_FALSE(TutorialManager::Instance());
        // Passing a player over also marks the tutorial as done.
        EXPECT_TRUE(LocalData::GetIsCompleteTutorialDone());
        EXPECT_FALSE(TutorialManager::IsUnderWay());
    }
}

// Neither a way in that is refused nor one that is cancelled may leave the home screen covered.
TEST_F(Tutorial, ARefusedOrCancelledQuickPlayEndsItAndUncoversTheHome) {
    Arrive();
    // The cancelled round comes first because the other one spends all the stamina, and nothing
    // here gives it back.
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "without energy");
        ReadBubble();
        // Stamina goes only after the bubble has been read, so the refusal meets the quick play
        // itself and not the start of the tutorial.
        if (!cancelled) Player().MinusStamina(Player().GetCurrStamina());
        FollowHand();
        if (cancelled) Tap("#ExitButton");
        cluster.Run(3);
        EXPECT_FALSE(TutorialManager::IsUnderWay());
        EXPECT_FALSE(TutorialManager::Instance());
        EXPECT_TRUE(IsAt(SceneName::OFFLINE_SCENE));
        EXPECT_FALSE(Shows("#Hand/Click"));
        // The list of steps is not emptied between rounds, so it already ends with the end event
        // when the second round begins, and checking it there would prove nothing.
        if (cancelled) {
            ASSERT_FALSE(steps.empty());
            EXPECT_EQ(steps.back(), "FTUE_End") << "its events are each logged once";
            Tap("#Play");
            EXPECT_TRUE(Shows("Finding room")) << "the home screen answers";
            // Leaves the search for a room again, so the next round starts from the home screen.
            Tap("#ExitButton");
        }
        // Once more, as a newcomer.
        LocalData::SaveCompleteTutorial(false);
        LocalData::SaveCompleteTutorialDone(false);
        ComeHomeAgain();
    }
}

TEST_F(Tutorial, TakesItsGamesFromTheRemoteConfigurationOnlyWhenItNamesThree) {
    // Two names are not topped up with a third: the whole default list is used instead, as it is
    // for empty or unreadable text. Games may also be given as numbers, so 0, 1 and 6 become
    // MathGame, BombGame and DiBombGame.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {"MonsterGame", "KickBombGame", "MathGame"}},
        {R"({"listGame": ["MathGame", "BombGame"]})", {"MonsterGame", "KickBombGame", "MathGame"}},
        {R"({"listGame": [0, 1, 6]})", {"MathGame", "BombGame", "DiBombGame"}},
        {"not json", {"MonsterGame", "KickBombGame", "MathGame"}},
    };
    Arrive();
    for (const auto& [text, games] : cases) {
        SCOPED_TRACE(text);
        TutorialManager::CompleteTutorial();
        cluster.Run(0.1);
        LocalData::SaveCompleteTutorial(false);
        LocalData::SaveCompleteTutorialDone(false);
        // The text is set before coming home, because the tutorial created on that arrival is the
        // one examined.
        RemoteConfigSDK::Data().TutorialConfig = text;
        ComeHomeAgain();
        const auto tutorial = TutorialManager::Instance();
        ASSERT_TRUE(tutorial);
        EXPECT_EQ(tutorial->GetListGameForRoom(), games);
    }
}

TEST_F(Tutorial, ExportsItsConfigurationAsTheRemoteKeyWouldGiveIt) {
    Arrive();
    const auto tutorial = TutorialManager::Instance();
    ASSERT_TRUE(tutorial);
    tutorial->ExportToJsonForLinuxTest();
    const auto text = platform::ReadFile(folder.Path() / "LinuxRemoteConfigTest.txt");
    ASSERT_TRUE(text);
    // A single newline in the whole file means that the JSON is not spread over several lines.
    // Parsing it back must give the same games.
    EXPECT_EQ(std::ranges::count(*text, '\n'), 1);
    EXPECT_EQ(FromJson<TutorialConfig>(Json::Parse(*text)).listGame, tutorial->tutConfig.listGame);
}

}  // namespace
}  // namespace game::frontend
