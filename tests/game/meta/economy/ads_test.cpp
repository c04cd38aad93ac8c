/*
 * Checks when a full-screen ad may appear, who is spared it, and which analytics events are logged
 * on the way. The fixture listens to the analytics from before the services start, and a helper
 * lets time pass, asks for an ad and closes the card if one came. The scripts in the ad service
 * decide how each load or show turns out, and the remote configuration sets the delays. Both have
 * to be in place before the services start. The last test uses a whole party instead, to see the
 * ad at the end board.
 */
#include "economy_fixture.h"
#include "game/core/board/end_game_leader_board_panel.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/local/core_data.h"
#include "platform/ui/input.h"
#include "support/party.h"

namespace game::meta {
namespace {

using testing::ElementsAre;

class AdsPolicy : public EconomyTest {
protected:
    // Subscribes in the constructor, before a test calls Start, so that events logged while the
    // ads are set up are caught as well.
    AdsPolicy() {
        CoreAnalytic::OnLogged().Subscribe(this, [this](const std::string& name, const EventParameters& parameters) {
            names.push_back(name);
            lastParameters[name] = Json(parameters).Dump();
        });
    }

    static AdsManager& Policy() { return AdsManager::Instance(); }

    // Whether the card came up; it is closed again.
    bool AskAfter(double seconds) {
        // The list is cleared after the wait, so it holds just the events of this one request.
        // Each call takes longer than its argument: 0.3 seconds for the card to come up, and 0.4
        // more in Tap when it is closed.
        device.Run(seconds);
        names.clear();
        Policy().CheckAndShowInterstitialAds();
        device.Run(0.3);
        if (!Shows("#AdCard")) return false;
        Tap("#CloseAd");
        return true;
    }

    std::vector<std::string> names;
    std::map<std::string, std::string> lastParameters;
};

TEST_F(AdsPolicy, InterstitialsKeepTheirDistanceFromTheStartAndFromOtherAds) {
    RemoteConfigSDK::Data().ads_config = R"({"DelayBeforeFirstFS": 8, "DelayBetweenFS": 4, "DelayBetweenRVAndFS": 2})";
    Start();
    EXPECT_FALSE(CoreData::Instance().globalData.IsFistOpen);
    EXPECT_FALSE(AskAfter(7));
    EXPECT_TRUE(AskAfter(1));
    EXPECT_THAT(names, ElementsAre("fullads_show_ready", "fullads_show", "fullads_request", "fullads_request_success",
                                   "fullads_finish"));
    // The card was closed 0.4 seconds before this call, so it asks at about 3.4 seconds and is
    // refused under the delay of 4. The next call asks at about 4.7 and gets its ad.
    EXPECT_FALSE(AskAfter(3));
    EXPECT_TRUE(AskAfter(1));

    // Ten seconds put the previous full-screen ad out of the way, so that only the delay of 2
    // after a reward video is at work. The requests come about 1 and 2.3 seconds after that video
    // was asked for, even though it was closed early.
    device.Run(10);
    Ads().showScript = {AdOutcome::ClosedEarly};
    Policy().ShowRewardAds(VIDEO_REWARD::GETCOIN, {});
    EXPECT_FALSE(AskAfter(1));
    EXPECT_TRUE(AskAfter(1));
}

TEST_F(AdsPolicy, SomePlayersSeeNone) {
    Start();
    GlobalData& settings = CoreData::Instance().globalData;
    settings.NoAds = true;
    EXPECT_FALSE(AskAfter(31));
    // The NoAds setting stops the ad after the first event has been logged. Ads removed in the
    // player's record stop it earlier, so the last check of this test finds no events.
    EXPECT_THAT(names, ElementsAre("fullads_show_ready"));

    // Assigning a whole new value also resets NoAds. In debug mode the reward is granted within
    // the call, without a video.
    settings = {.isDebug = true};
    EXPECT_FALSE(AskAfter(0));
    bool paid = false;
    Policy().ShowRewardAds(VIDEO_REWARD::MYSTERY, [&](bool watched) { paid = watched; });
    EXPECT_TRUE(paid);

    settings = {};
    Player().RemoveAds();
    EXPECT_FALSE(AskAfter(0));
    EXPECT_THAT(names, ElementsAre());
}

TEST_F(AdsPolicy, ALoadThatThrowsOrFailsDoesNotBlockTheNext) {
    // Start uses up the load that throws, and the first request finds nothing ready and triggers
    // the one that fails. The second request triggers a load that works, so the third shows its
    // ad.
    Ads().loadScript = {AdOutcome::Throws, AdOutcome::Fails};
    Start();
    EXPECT_FALSE(AskAfter(31));
    EXPECT_THAT(names, ElementsAre("fullads_show_ready", "fullads_show_notready", "fullads_request",
                                   "fullads_request_success", "fullads_request_failed"));
    EXPECT_FALSE(AskAfter(0));
    EXPECT_TRUE(AskAfter(0));
}

TEST_F(AdsPolicy, AMalformedConfigurationAsksAfterEveryThirdSeries) {
    RemoteConfigSDK::Data().ads_config = "{";
    Start();
    EXPECT_THAT(names, testing::Contains("exception_when_init_ads"));
    // Without a readable configuration the built-in count applies, and the answer is yes at series
    // 3 and 6.
    for (int series = 1; series <= 6; ++series) EXPECT_EQ(Policy().CountSeries(), series % 3 == 0);
}

TEST_F(AdsPolicy, VideoEventsAreCountedByName) {
    Start();
    // The count runs on across purposes instead of starting anew for each. The diamond video logs
    // no reward entry.
    const std::pair<VIDEO_REWARD, const char*> requests[] = {
        {VIDEO_REWARD::GETSTAMINA, R"({"location":"endgame","accumulated_count":1,"reward":"currency_stamina"})"},
        {VIDEO_REWARD::GETDIAMOND, R"({"location":"endgame","accumulated_count":2})"},
        {VIDEO_REWARD::X2GOLD, R"({"location":"endgame","accumulated_count":3,"reward":"currency_x2"})"},
    };
    for (const auto& [purpose, parameters] : requests) {
        Policy().ShowRewardAds(purpose, {});
        EXPECT_EQ(lastParameters["videoads_show_ready"], parameters);
    }
}

TEST(EndBoardAd, HoldsTheReplayButtonUntilItHasBeenAskedFor) {
    support::Party party{support::TinySeries(1)};
    const Runtime::Scope scope(party.Client(0).GetRuntime());
    // No delay and at most one game between ads, so a party with a series of one game is due an ad
    // at its first end board.
    RemoteConfigSDK::Data().ads_config = R"({"DelayBeforeFirstFS": 0, "MaxGamesBetweenFS": 1})";
    StartEconomyServices();
    AdsManager::Instance().Init();
    party.RunUntilEndBoard();

    const Button& replay = *FindComponent<EndGameLeaderBoardPanel>()->replayButton;
    // The ad comes about a second after the board: not yet at 0.8 seconds, but there at 1.2.
    party.Run(0.8);
    EXPECT_FALSE(FindTarget("#AdCard"));
    party.Run(0.4);
    EXPECT_TRUE(FindTarget("#AdCard"));
    EXPECT_FALSE(replay.interactable);

    // Enter plays again as a tap would, and not through the card.
    int replays = 0;
    CoreAnalytic::OnLogged().Subscribe(
        &replay, [&](const std::string& name, const EventParameters&) { replays += name == "replay_game_click"; });
    // While the card is up, Enter must not reach the replay button behind it. Once the ad's
    // running time has passed, the same key counts exactly once.
    Input::Instance().TapKey(Key::Enter);
    party.Run(0.1);
    EXPECT_EQ(replays, 0);
    party.Run(cloud::AdService::kInterstitialSeconds);
    Input::Instance().TapKey(Key::Enter);
    party.Run(0.1);
    EXPECT_EQ(replays, 1);
}

}  // namespace
}  // namespace game::meta
