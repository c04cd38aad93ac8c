/*
 * Plays the skin shop on a simulated phone: trying a skin on, paying for it in coins, diamonds or
 * videos, and finding the result again later. Boot() starts the game on a phone, and doing it
 * again on the same one serves as a restart, so what a test then sees has come from storage.
 * Booting the other phone and signing in shows what the account carries. Shop() takes the screen
 * for granted, so Open() has to come first, after a restart too.
 */
#include "game/data/local/core_data.h"
#include "game/data/phone.h"
#include "game/data/records/temporary_costume_data.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/economy_services.h"
#include "game/meta/shop/shop_skin_controller.h"
#include "platform/cloud/ads/ad_service.h"

namespace game::meta {
namespace {

using cloud::AdOutcome;
using testing::ElementsAreArray;

class SkinShop : public PhoneTest {
protected:
    void SetUp() override { Boot(phone); }

    void Boot(Phone& which) {
        Start(which);
        StartEconomyServices();
        RemoteConfigSDK::Instance().onLoaded();
        Instantiate(PopUpPanelsController::Recipe());
        Settle();
    }

    void Open() {
        screen = Instantiate(ShopSkinController::Scene());
        Settle();
    }

    static ShopSkinController& Shop() { return *FindComponent<ShopSkinController>(); }
    static bool Owns(const char* id) { return Player().IsUnlockSkin(id); }
    static std::string Worn() { return Player().playerData->playerSelectedSkin; }
    // What the video button says, or "-" when it is hidden.
    static std::string Videos() { return Shop().buyAdsButton->Self().IsActive() ? Shop().buyAdsText->text : "-"; }

    void Watch(int videos) {
        // One outcome is scripted and settled per tap, so the count has moved before the button is
        // pressed again.
        for (int video = 0; video < videos; ++video) {
            cloud::AdService::Instance().showScript = {AdOutcome::Watched};
            Tap("#Buy/Ads");
            Settle();
        }
    }

    Ref<Object> screen;
};

TEST_F(SkinShop, EveryRarityIsListedInOrderAndTheWornSkinIsShownAtOnce) {
    Open();
    std::vector<std::string> types;
    for (const DataItemShop& row : Shop().listDataAllSkin) {
        // A type is noted when it differs from the row before, so a rarity split into two groups
        // would appear twice and fail the match.
        if (types.empty() || types.back() != row.itemType) types.push_back(row.itemType);
    }
    EXPECT_THAT(types, ElementsAreArray({"Common", "Uncommon", "Rare", "Epic", "Legendary"}));
    EXPECT_EQ(Shop().listDataAllSkin.size(), SkinTables::Instance().All().size());
    // The stored id 000 of a new player is shown by the row with id 0.
    EXPECT_EQ(Worn(), "000");
    EXPECT_EQ(Shop().itemDefaultLoad.value().id, "0");
    EXPECT_TRUE(Shows("EQUIPPED"));
    EXPECT_TRUE(Shows("Whirly"));
    EXPECT_EQ(Shop().contentUnlocked->ChildCount(), 1);
}

TEST_F(SkinShop, ALockedSkinIsTriedOnAndBoughtOnceWithCoinsThenWorn) {
    Player().AddCoin(1000);
    Open();
    Tap("#Skin15");
    // The skin tried on goes to TemporaryCostumeData, while the worn one stays in the player's
    // data until the purchase.
    EXPECT_EQ(TemporaryCostumeData::Instance().skinId, "15");
    EXPECT_TRUE(Shows("Mousey"));
    EXPECT_EQ(Shop().buyCoinText->text, "1000");
    EXPECT_EQ(Shop().buyDiamonText->text, "10");
    EXPECT_EQ(Videos(), "-");
    EXPECT_EQ(Worn(), "000") << "trying on is not wearing";

    Tap("#Buy/Coin");
    EXPECT_TRUE(Owns("15"));
    EXPECT_EQ(Player().GetCurrCoin(), 0);
    EXPECT_EQ(Worn(), "15");
    EXPECT_TRUE(Shows("EQUIPPED"));
    Shop().BtnBuyCoinClick();
    Shop().BtnBuyDiamonClick();
    EXPECT_EQ(Player().GetCurrCoin(), 0);

    // Too few coins open the panel with the difference, and buy nothing.
    Player().AddCoin(100);
    Tap("#Skin14");
    Tap("#Buy/Coin");
    // 1000 - 100 = 900 coins short.
    EXPECT_TRUE(Shows("You need 900 "));
    EXPECT_FALSE(Owns("14"));
    EXPECT_EQ(Player().GetCurrCoin(), 100);
    Tap("#Window/Close");

    // Tapping an owned skin wears it.
    screen->Destroy();
    Settle();
    Open();
    Tap("#Skin0");
    EXPECT_EQ(Worn(), "0");
}

TEST_F(SkinShop, DiamondsPayTheDiamondPrice) {
    Player().AddCoin(5000);
    Player().AddDiamon(12);
    Open();
    Tap("#Skin15");
    Tap("#Buy/Diamond");
    EXPECT_TRUE(Owns("15"));
    EXPECT_EQ(Player().GetCurrDiamon(), 2);
    EXPECT_EQ(Player().GetCurrCoin(), 5000);
}

TEST_F(SkinShop, EachWatchedVideoCountsAndOutlivesARestartAndTheLastUnlocks) {
    Open();
    Tap("#Skin12");
    EXPECT_EQ(Videos(), "3");
    cloud::AdService::Instance().showScript = {AdOutcome::ClosedEarly};
    Tap("#Buy/Ads");
    Settle();
    EXPECT_EQ(Videos(), "3") << "a video closed early counts for nothing";
    Watch(1);
    EXPECT_EQ(Videos(), "2");

    // The same phone started anew: the one video already counted must still leave 2 of 3.
    Boot(phone);
    Open();
    Tap("#Skin12");
    EXPECT_EQ(Videos(), "2");
    Watch(2);
    EXPECT_TRUE(Owns("12"));
    EXPECT_EQ(Worn(), "12");
    EXPECT_EQ(Videos(), "-");
    EXPECT_TRUE(Shows("EQUIPPED"));
}

TEST_F(SkinShop, ASignedInPlayersVideosAreCountedOnTheirDeviceAcrossARestart) {
    SignIn("bea");
    Open();
    Tap("#Skin6");
    Watch(1);
    EXPECT_EQ(Videos(), "1");

    Boot(phone);
    // The sign-in has to survive the restart too, or the count read below would be a guest's.
    ASSERT_FALSE(Authentication().IsGuest());
    Open();
    Tap("#Skin6");
    EXPECT_EQ(Videos(), "1");
    Watch(1);
    EXPECT_TRUE(Owns("6"));
}

TEST_F(SkinShop, AChangeOfTabNeverLeadsToChargingForAnOwnedSkin) {
    Player().AddCoin(10000);
    Open();
    Tap("#Skin204");  // Rare, locked
    Tap("EPIC");      // a tab without it: the details stay on it
    EXPECT_TRUE(Shows("Honey Bee"));
    Tap("ALL");
    EXPECT_TRUE(Shows("Honey Bee"));
    // The skin is selected again once a tab lists it, and the purchase below charges for this one:
    // 10000 - 5000 = 5000.
    EXPECT_TRUE(Shop().selectedBtn && Shop().selectedBtn->itemData.id == "204");
    Tap("#Buy/Coin");
    EXPECT_EQ(Player().GetCurrCoin(), 5000);
    EXPECT_TRUE(Owns("204"));

    // The buy buttons act on what the details show, and an owned skin costs nothing.
    Tap("#Skin0");
    // The details have moved from 204 to an owned skin, so this direct call must charge for
    // neither.
    Shop().BtnBuyCoinClick();
    EXPECT_EQ(Player().GetCurrCoin(), 5000);
}

TEST_F(SkinShop, ASignedInPlayersPurchaseReachesTheirOtherPhone) {
    SignIn("ann");
    Player().AddCoin(700);
    Open();
    Tap("#Skin9");
    Tap("#Buy/Coin");
    EXPECT_TRUE(Owns("9"));
    Tap("#Back");

    // This phone did not make the purchase, so the ownership, the spent 700 coins and the worn
    // skin must all come through the account.
    Boot(otherPhone);
    SignIn("ann");
    EXPECT_TRUE(Owns("9"));
    EXPECT_EQ(Player().GetCurrCoin(), 0);
    EXPECT_EQ(Worn(), "9");
}

}  // namespace
}  // namespace game::meta
