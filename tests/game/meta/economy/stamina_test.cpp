/*
 * Checks how energy comes back with time, both while the game runs and for the time it was away.
 * The time of the last point is kept as a text stamp in the preferences, and at the start or on
 * resume the points due since then are added. The tests move the device's clock, by running it or
 * by advancing it while paused, and compare the energy, the countdown and the stamp. The
 * configuration and the player's records must both be there before anything is added.
 */
#include "economy_fixture.h"
#include "platform/engine/preferences.h"

namespace game::meta {
namespace {

constexpr std::string_view kStamp = StaminaConfigDataHolder::LastAddStaminaTime;

class Stamina : public EconomyTest {
protected:
    // Advances the clock while the runtime is paused, so no frame runs in between and the resume
    // has to make up for the whole time at once.
    void StayAway(double seconds) {
        device.runtime.SetPaused(true);
        device.clock->Advance(seconds);
        device.runtime.SetPaused(false);
    }
};

// The device's clock starts at the new year of 2030.
TEST(StaminaCatchUp, AddsWhatCameDueSinceTheStamp) {
    // With 600 seconds a point, a stamp of 23:43:20 is 1000 seconds old. That gives one point,
    // moves the stamp on by 600 seconds to 23:53:20 and leaves 200 to wait. At the maximum there
    // is no countdown and the stamp becomes the present. A stamp 300 seconds ahead waits 900, and
    // one that is no date starts a full interval from now.
    const struct {
        int before;
        const char* stamp;
        int after;
        std::optional<int> nextIn;
        const char* newStamp;
    } cases[] = {
        {10, "2029-12-31T23:55:00.0000000Z", 10, 300, "2029-12-31T23:55:00"},
        {10, "2029-12-31T23:43:20.0000000Z", 11, 200, "2029-12-31T23:53:20"},
        {10, "2029-12-31T23:50:00.5000000Z", 11, 600, "2030-01-01T00:00:00"},
        {18, "2029-12-31T23:40:00.5000000Z", 19, 1, "2029-12-31T23:50:01"},
        {15, "2029-12-31T21:00:00.0000000Z", 20, {}, "2030-01-01T00:00:00"},
        {25, "2029-12-31T21:00:00.0000000Z", 25, {}, "2030-01-01T00:00:00"},
        {0, "0001-01-01T00:00:00.0000000Z", 20, {}, "20"},
        {10, "2030-01-01T00:05:00.0000000Z", 10, 900, "2030-01-01T00:05:00"},
        {10, "2029-02-30T00:00:00.0000000Z", 10, 600, "2030-01-01T00:00:00"},
        {10, "yesterday", 10, 600, "2030-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        EconomyPhone phone;
        phone.Player().SetCurrStamina(c.before);
        // The energy and the stamp must be written before Start, which is where the catching up
        // happens.
        Preferences::Instance().SetString(kStamp, c.stamp);
        phone.Start();
        EXPECT_EQ(phone.Player().GetCurrStamina(), c.after);
        if (c.nextIn) EXPECT_NEAR(phone.Holder().currentCountDownTimer, *c.nextIn, 1);
        EXPECT_THAT(Preferences::Instance().GetString(kStamp), testing::StartsWith(c.newStamp));
    }
}

TEST_F(Stamina, ComesBackPointByPointUpToTheMaximum) {
    RemoteConfigSDK::Data().stamina_config = R"({"maxPlayerStamina": 20, "staminaRestoreInterval": 4})";
    Start();
    Holder().SpendStamina(1);
    device.Run(3);
    // Spending again three seconds into the interval must not restart it. The first point is due
    // at 4 seconds, so 18 has become 19 by 4.5.
    Holder().SpendStamina(1);
    device.Run(1.5);
    EXPECT_EQ(Player().GetCurrStamina(), 19);
    device.Run(20);
    EXPECT_EQ(Player().GetCurrStamina(), 20);
}

TEST_F(Stamina, TimeInTheBackgroundCountsButTimeAtTheMaximumDoesNot) {
    Start();
    // These 5000 seconds pass at full energy and must not be credited once some is spent.
    device.clock->Advance(5000);
    Holder().SpendStamina(5);
    // From 15, the 1300 seconds give two points for 1200. The remaining 100 count towards the
    // next, which leaves 500.
    StayAway(1300);
    EXPECT_EQ(Player().GetCurrStamina(), 17);
    EXPECT_NEAR(Holder().currentCountDownTimer, 500, 1);
}

TEST_F(Stamina, AnIntervalOfZeroRegeneratesNothing) {
    RemoteConfigSDK::Data().stamina_config = R"({"maxPlayerStamina": 20, "staminaRestoreInterval": 0})";
    Start();
    Holder().SpendStamina(5);
    // Neither a long absence nor running time may add a point when the interval is zero, so 15
    // stays.
    StayAway(5000);
    device.Run(2);
    EXPECT_EQ(Player().GetCurrStamina(), 15);
}

TEST(StaminaStartUp, WaitsForTheConfigurationAndTheRecordsEvenOverAResume) {
    support::TestDevice device;
    Preferences::Instance().SetString(kStamp, "2029-12-31T23:00:00.0000000Z");
    StartEconomyServices();
    EXPECT_EQ(StaminaConfigDataHolder::GetMaxStamina(), 20);
    // A resume before the configuration has arrived must not catch up with the built-in values.
    device.runtime.SetPaused(true);
    device.runtime.SetPaused(false);
    RemoteConfigSDK::Data().stamina_config =
        R"({"maxPlayerStamina": 30, "staminaRestoreInterval": 1000, "startingStamina": 5})";
    RemoteConfigSDK::Instance().loaded = true;
    device.Run(1);
    StartDataServices(DataRole::OfflineGuest);
    device.Run(1);
    // The stamp is an hour old, so an interval of 1000 seconds gives 3 points on top of the
    // starting 5. The built-in 600 seconds would have given 6.
    EXPECT_EQ(FirebasePlayer::Instance().GetCurrStamina(), 8);
    EXPECT_EQ(StaminaConfigDataHolder::GetMaxStamina(), 30);
}

TEST_F(Stamina, AShortageOpensThePanelOnlyWhenAskedAndCostsNothing) {
    Player().SetCurrStamina(2);
    // Having exactly the amount asked for is enough. With false as the second argument a shortage
    // is reported without the panel, while SpendStamina below opens it and takes nothing.
    EXPECT_TRUE(Holder().CheckStamina(2, true));
    EXPECT_FALSE(Holder().CheckStamina(3, false));
    EXPECT_FALSE(Shows("Not Enough Energy"));
    Holder().SpendStamina(3);
    EXPECT_TRUE(Shows("Not Enough Energy"));
    EXPECT_EQ(Player().GetCurrStamina(), 2);
}

}  // namespace
}  // namespace game::meta
