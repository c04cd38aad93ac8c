/*
 * Opens the daily reward popup on a hand-written week of rewards and checks what a claim pays, how
 * the day moves on and when the popup goes away. Open() builds the panel and lets half a second
 * pass, so the reward table must be in place before that call. The second test leaves the table
 * out and then checks the time texts.
 */
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/meta/economy/economy_fixture.h"
#include "game/meta/rewards/daily_reward_panel.h"

namespace game::meta {
namespace {

class DailyPopup : public EconomyTest {
protected:
    void SetUp() override {
        // The zone is fixed before Start(), so no date or clock text hangs on the machine's own
        // zone.
        setenv("TZ", "UTC", 1);
        tzset();
        Start();
    }

    DailyRewardPanel& Open() {
        Object& popup = Instantiate(DailyRewardPanel::Recipe());
        device.Run(0.5);
        return popup.Require<DailyRewardPanel>();
    }
};

TEST_F(DailyPopup, AClaimPaysTheDayOnceAndTheWeekGoesRound) {
    RemoteConfigSDK::Data().daily_reward = R"({"listReward": [
        {"type": 0, "day": 1, "coin": 50}, {"type": 1, "day": 2, "diamon": 3}, {"type": 2, "day": 3, "stamina": 5},
        {"type": 0, "day": 4, "coin": 600}, {"type": 0, "day": 5, "coin": 700}, {"type": 0, "day": 6, "coin": 800},
        {"type": 3, "day": 7, "coin": 1000, "diamon": 10, "stamina": 10}]})";
    DailyRewardPanel& popup = Open();
    EXPECT_TRUE(Shows("Day 7"));
    Tap("CLAIM");
    // A second claim straight at the method, past the button, must pay nothing and must not move
    // the day from 2 to 3.
    popup.Claim();
    EXPECT_EQ(Player().GetCurrCoin(), 50);
    EXPECT_EQ(popup.currDay, 2);
    EXPECT_EQ(CoreData::Instance().globalData.dayReward, 2);
    EXPECT_TRUE(SystemTimeHelper::GetLastTimeGetDailyReward());
    device.Run(popup.delayToClosePanel + 1.0);
    EXPECT_FALSE(Shows("CLAIM")) << "it closes by itself";

    DailyRewardPanel& again = Open();
    EXPECT_EQ(again.currDay, 1) << "the day is kept in memory only";
    // Day 7 pays 1000 coins on top of the 50 already held, and the day after it is 1, not 8.
    again.currDay = 7;
    Tap("CLAIM");
    EXPECT_EQ(again.currDay, 1);
    EXPECT_EQ(Player().GetCurrCoin(), 1050);
    EXPECT_EQ(Player().GetCurrDiamon(), 10);

    SystemTimeHelper::ClearDailyRewardTime();
    EXPECT_FALSE(SystemTimeHelper::GetLastTimeGetDailyReward());
}

TEST_F(DailyPopup, WithoutDataItHidesAndTheClockHasTwoDigitsEach) {
    Open();
    EXPECT_FALSE(Shows("CLAIM"));
    EXPECT_EQ(device.Logged("Daily reward not initialize succesful!"), 1);
    EXPECT_EQ(DailyRewardPanel::ClockText(30), "00:00:30");
    EXPECT_EQ(DailyRewardPanel::ClockText(36000 + 61), "10:01:01");
    const std::tm noon = *SystemTimeHelper::Parse("12/31/2030 12:05:09 PM");
    EXPECT_EQ(noon.tm_hour, 12);
    EXPECT_EQ(SystemTimeHelper::Format(noon), "12/31/2030 12:05:09 PM");
    EXPECT_FALSE(SystemTimeHelper::Parse("yesterday"));
}

}  // namespace
}  // namespace game::meta
