/*
 * Opens the daily gift screen on a phone and collects from it, over several days and restarts. The
 * count of gifts taken and the day of the last one live in the local data, so they outlast both a
 * new screen and a new boot, and the tests also write them directly to begin in the middle of the
 * week. Moving the cluster's clock makes a new day, and the screen is then opened again to show
 * it. Each tile is boiled down to one letter, which lets a whole week be compared as a short
 * string.
 */
#include <cstdlib>
#include <ctime>

#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/local_data.h"
#include "game/data/phone.h"
#include "game/foundation/event_dispatcher.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/rewards/daily_reward.h"
#include "game/meta/rewards/local_calendar.h"
#include "game/meta/rewards/show_reward.h"
#include "platform/engine/preferences.h"

namespace game::meta {
namespace {

constexpr double kDay = 24 * 3600;

class DailyGifts : public PhoneTest {
protected:
    void SetUp() override {
        // The gifts follow the local calendar day, so the time zone is fixed and tzset applies it
        // before anything boots. Otherwise the result could depend on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        Boot();
    }

    // Called again within a test, it stands for a restart: the same phone starts anew with what it
    // had saved.
    void Boot() {
        Start(phone);
        Instantiate(PopUpPanelsController::Recipe());
        Instantiate(ShowReward::Recipe());
        Settle();
    }

    void Open() {
        // The old screen is destroyed and given time to go before the next one is made, so that
        // two never exist side by side.
        if (screen) {
            screen->Destroy();
            Settle();
        }
        screen = Instantiate(DailyRewardManager::Scene());
        Settle();
    }

    static DailyRewardManager& Screen() { return *DailyRewardManager::Instance(); }

    // A letter for each tile: Collected, Can collect, Not yet.
    static std::string Tiles() {
        std::string letters;
        for (Object& tile : Screen().parentSpawnItemDay->Children()) {
            // A destroyed tile can still be among the children for a while and would add a letter
            // too many.
            if (tile.IsDoomed()) continue;
            const bool can = tile.Find("CanCollect").IsActiveSelf();
            // Collected is looked at first, so it wins should both marks be active. A tile with
            // neither counts as not yet.
            letters += tile.Find("Collected").IsActiveSelf() ? 'C' : can ? 'c' : 'n';
        }
        return letters;
    }

    // Collects by the button, and taps the cards away.
    void Collect() {
        // One gift can bring several cards in a row, so the tapping goes on until none is showing.
        Tap("COLLECT");
        while (ShowReward::Instance()->IsShowing()) Tap("#TapArea");
    }

    void NextDay() {
        cluster.clock->Advance(kDay);
        Settle();
    }

    Ref<Object> screen;
};

TEST_F(DailyGifts, OneGiftACalendarDayEachPaidOnceAlsoAcrossARestart) {
    Open();
    EXPECT_EQ(Tiles(), "cnnnnnn");
    Collect();
    EXPECT_EQ(Player().GetCurrCoin(), 300);
    EXPECT_EQ(Tiles(), "Cnnnnnn");
    EXPECT_FALSE(Screen().claimbtn->interactable);
    // Calls the handler directly, past the disabled button. The claim itself must refuse a second
    // payment on the same day.
    Screen().ClaimClick();
    EXPECT_EQ(Player().GetCurrCoin(), 300);

    Boot();
    Open();
    EXPECT_EQ(Tiles(), "Cnnnnnn") << "today's gift is taken";
    Screen().ClaimClick();
    EXPECT_EQ(Player().GetCurrCoin(), 300);

    NextDay();
    Open();
    EXPECT_EQ(Tiles(), "Ccnnnnn");
    Collect();
    // The first day pays 300 and the second 700.
    EXPECT_EQ(Player().GetCurrCoin(), 1000);
    EXPECT_EQ(LocalData::GetCountCollectDailyGift(), 2);
}

TEST_F(DailyGifts, ANewYearIsANewDayAndAutoCollectOffersOneGiftAnOpening) {
    LocalData::SaveCountCollectDailyGift(1);
    // The saved day number is higher than today's. The day only has to differ, since a test for a
    // later one would refuse gifts after each new year.
    LocalData::SaveDayCollectDailyGift(LocalCalendar::DayOfYear() + 364);  // 31 December of the year before
    Open();
    EXPECT_EQ(Tiles(), "Ccnnnnn");

    // Set while the screen is already open. It must not offer a second gift there, and takes
    // effect when the screen is next opened.
    RemoteConfigSDK::Data().daily_reward = R"({"isAutoCollectDaily": true})";
    Collect();
    EXPECT_EQ(Tiles(), "CCnnnnn") << "within one opening, one gift";
    Open();
    EXPECT_EQ(Tiles(), "CCcnnnn") << "another opening the same day offers the next";
    EXPECT_EQ(Screen().dataConfig.listRewardDay.size(), 7u) << "the rest of the table is the built-in one";
}

TEST_F(DailyGifts, ABoxGivesALockedSkinOrItsCoinsWhenAllAreOwned) {
    // Two gifts taken make the third day current, which holds the box with an uncommon skin.
    LocalData::SaveCountCollectDailyGift(2);
    Open();
    const int uncommonBefore = static_cast<int>(Screen().GetlistLocked(Screen().listDataUnComon).size());
    // Tapped directly and not through Collect, which would also tap away the card that is checked
    // below.
    Tap("COLLECT");
    EXPECT_EQ(static_cast<int>(Screen().GetlistLocked(Screen().listDataUnComon).size()), uncommonBefore - 1);
    const std::string skin = Player().playerData->playerSelectedSkin;
    EXPECT_EQ(ReadCsv::GetTypeSkin(skin), "Uncommon") << "the new skin is worn";
    EXPECT_TRUE(Shows("Uncommon Skin"));
    Tap("#TapArea");

    // Rare, with every rare skin owned.
    for (const DataItemShop& rare : Screen().listDataRare) Player().UnlockSkinNotSelect(rare.id);
    LocalData::SaveCountCollectDailyGift(5);
    // Today's gift is already taken, so the sixth, a box with a rare skin, needs another day.
    NextDay();
    Open();
    const int coins = Player().GetCurrCoin();
    Tap("COLLECT");
    // The coins are paid at once when the button is tapped, before the player has confirmed the
    // explanation or seen a card.
    EXPECT_EQ(Player().GetCurrCoin(), coins + 4000);
    EXPECT_FALSE(ShowReward::Instance()->IsShowing()) << "the cards wait for the explanation";
    Tap("OKay");
    EXPECT_TRUE(ShowReward::Instance()->IsShowing());
    EXPECT_TRUE(Shows("+4000"));

    // The skin and the worn skin outlive a restart.
    Boot();
    EXPECT_TRUE(Player().IsUnlockSkin(skin));
    EXPECT_EQ(Player().playerData->playerSelectedSkin, skin);
}

TEST_F(DailyGifts, TheSeventhGiftEndsTheWeek) {
    int collections = 0;
    int weeks = 0;
    EventDispatcher::RegisterListener(EventID::CollectDailyReward, this, [&](auto&&...) { ++collections; });
    EventDispatcher::RegisterListener(EventID::CollectAllDailyReward, this, [&](auto&&...) { ++weeks; });
    // Six gifts taken leave only the seventh, which pays 6000 coins and must raise both events
    // exactly once.
    LocalData::SaveCountCollectDailyGift(6);
    Open();
    Collect();
    EXPECT_EQ(Player().GetCurrCoin(), 6000);
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(weeks, 1);
    NextDay();
    Open();
    // The week does not begin again on the next day: all the tiles stay collected and the button
    // stays off.
    EXPECT_EQ(Tiles(), "CCCCCCC");
    EXPECT_FALSE(Screen().claimbtn->interactable);
    EXPECT_TRUE(Preferences::Instance().HasKey("daily_reward_day_7_collected"));
}

TEST_F(DailyGifts, ARemoteTableThatIsNoTableIsLoggedAndTheBuiltInOneStays) {
    // A text where a list belongs makes the whole table unusable, so the first day still pays the
    // built-in 300.
    RemoteConfigSDK::Data().daily_reward = R"({"listRewardDay": [{"listGiftInDay": "seven"}]})";
    Open();
    EXPECT_EQ(Tiles(), "cnnnnnn");
    Collect();
    EXPECT_EQ(Player().GetCurrCoin(), 300);

    // This table is valid and replaces the built-in one, with two days that hold no gifts.
    RemoteConfigSDK::Data().daily_reward = R"({"listRewardDay": [{"listGiftInDay": []}, {"listGiftInDay": []}]})";
    NextDay();
    Open();
    EXPECT_EQ(Tiles(), "nn") << "a day without a gift shows no state";
    // The empty second day can still be claimed. It adds no coins to the 300, but the count must
    // move on, or the player would be stuck on it.
    EXPECT_TRUE(Screen().claimbtn->interactable);
    Collect();
    EXPECT_EQ(Player().GetCurrCoin(), 300);
    EXPECT_EQ(LocalData::GetCountCollectDailyGift(), 2) << "still counts as collected";
}

TEST_F(DailyGifts, TheBackButtonAlwaysLeaves) {
    // Even with a configuration that cannot be parsed the screen must open and close, and leaving
    // it pays nothing.
    RemoteConfigSDK::Data().daily_reward = "{not json";
    Open();
    Tap("#Window/Close");
    EXPECT_EQ(Player().GetCurrCoin(), 0);
}

TEST(DailyGiftPictures, CoinsByAmountAndEventsByDay) {
    const auto icon = [](GiftType type, int amount) {
        return DailyRewardItemUI::GetIconGiftDayli({.giftType = type, .giftAmount = amount});
    };
    // Each amount is the upper limit of its picture and belongs to it: 700 still has the smallest
    // one and 701 the next. Anything above 5000 shares the last.
    EXPECT_EQ(icon(GiftType::Gold, 700), DailyRewardItemUI::imgCoin700);
    EXPECT_EQ(icon(GiftType::Gold, 701), DailyRewardItemUI::imgCoin2000);
    EXPECT_EQ(icon(GiftType::Gold, 5000), DailyRewardItemUI::imgCoin5000);
    EXPECT_EQ(icon(GiftType::Gold, 5001), DailyRewardItemUI::imgCoinTo5000);
    EXPECT_EQ(icon(GiftType::SkinBox, 0), DailyRewardItemUI::imgSkin);
    // The index counts from zero and the name from one, so 0 to 6 give days 1 to 7. An index
    // outside that range gets the error name.
    EXPECT_EQ(DailyRewardManager::GetDailyRewardClaimEvent(0), "daily_reward_day_1_collected");
    EXPECT_EQ(DailyRewardManager::GetDailyRewardClaimEvent(6), "daily_reward_day_7_collected");
    EXPECT_EQ(DailyRewardManager::GetDailyRewardClaimEvent(7), "error_daily_reward_event");
    EXPECT_EQ(DailyRewardManager::GetDailyRewardClaimEvent(-1), "error_daily_reward_event");
}

}  // namespace
}  // namespace game::meta
