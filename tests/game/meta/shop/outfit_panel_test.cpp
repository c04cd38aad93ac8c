/*
 * Runs the outfit panel on a canvas of its own and checks what its buttons show, what a purchase
 * charges and which analytics events go out. Open() discards the panel it built before, so a test
 * can change the player or the shop data and then see a panel made afresh. The tried outfit is
 * held in TemporaryCostumeData, apart from the owned ones, and the event counts tell how often an
 * action was taken.
 */
#include "game/data/analytics/core_analytic.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/records/temporary_costume_data.h"
#include "game/meta/economy/economy_fixture.h"
#include "game/meta/shop/outfit_screen_controller.h"
#include "platform/ui/canvas.h"

namespace game::meta {
namespace {

class OutfitPanel : public EconomyTest {
protected:
    void SetUp() override {
        Start();
        // Counts analytics events by name from here on, so what Start() logged before is left out.
        CoreAnalytic::OnLogged().Subscribe(this,
                                           [this](const std::string& name, const EventParameters&) { ++logged[name]; });
    }

    OutfitScreenController& Open() {
        if (panels) {
            panels->Destroy();
            // The old panel must be gone before the new one comes, or a tap by name could find
            // either.
            device.Step();
        }
        panels = CreateObject("Panels");
        panels->Add<Canvas>();
        Object& panel = Instantiate({"home/outfit_panel", [](Object& root) { OutfitScreenController::Wire(root); }},
                                    {.parent = *panels});
        device.Run(0.5);
        return panel.Require<OutfitScreenController>();
    }

    Ref<Object> panels;

    static Object& Button(OutfitScreenController& panel, std::string_view id) {
        return panel.scrollContentTransform->Find(id);
    }

    // A name never logged reads as 0, since operator[] adds it with that value, so a test can
    // expect 0 for an event.
    std::map<std::string, int> logged;
};

TEST_F(OutfitPanel, TheBuiltInCatalogueShowsSeventeenOutfitsWithTheirPrices) {
    OutfitScreenController& panel = Open();
    EXPECT_EQ(panel.scrollContentTransform->ChildCount(), 17);
    EXPECT_FALSE(panel.scrollContentTransform->TryFind("CHARACTER_BUNNY"));
    Object& boy = Button(panel, "CHARACTER_BOY");
    EXPECT_TRUE(boy.Find("Lock").IsActiveSelf());
    EXPECT_EQ(boy.Find<Text>("Price/Label").text, "50");
    EXPECT_EQ(boy.Find<Image>("Icon").sprite, "outfits/character1");

    Player().UnlockCostume(ItemData("CHARACTER_TV", "character17", 2024, PriceType::COIN, ItemType::CHARACTER));
    OutfitScreenController& again = Open();
    Object& tv = Button(again, "CHARACTER_TV");
    EXPECT_FALSE(tv.Find("Lock").IsActiveSelf());
    EXPECT_FALSE(tv.Find("Price").IsActiveSelf());
    Tap("#CHARACTER_TV");
    EXPECT_TRUE(Shows("OWNED"));
}

TEST_F(OutfitPanel, ThreeTapsAndABuyChargeOnceAndTheTriedOutfitStaysChosen) {
    Player().AddCoin(300);
    OutfitScreenController& panel = Open();
    for (int tap = 0; tap < 3; ++tap) Tap("#CHARACTER_NEWBANANA");
    EXPECT_EQ(TemporaryCostumeData::Instance().characterId, "CHARACTER_NEWBANANA");
    EXPECT_EQ(logged["outfit_click_item"], 1) << "tapping what is being tried logs nothing";
    EXPECT_TRUE(Shows("220"));

    Tap("#Purchase/Buy");
    EXPECT_EQ(Player().GetCurrCoin(), 80);
    EXPECT_EQ(logged["outfit_purchase_request"], 1);
    EXPECT_EQ(logged["outfit_purchase_request_success"], 1);
    EXPECT_TRUE(Player().IsUnlockSkin("CHARACTER_NEWBANANA"));
    EXPECT_FALSE(Button(panel, "CHARACTER_NEWBANANA").Find("Lock").IsActiveSelf());
    EXPECT_TRUE(Shows("OWNED"));
    // The handler is fired again on the owned outfit, and the balance has to stay at 300 - 220 =
    // 80.
    panel.purchase.buyButton->onClick();
    EXPECT_EQ(Player().GetCurrCoin(), 80);

    // Too few coins: the panel with the difference, and the lock stays.
    Tap("#CHARACTER_BEE");
    Tap("#Purchase/Buy");
    // With 80 coins left, 150 short means a price of 230.
    EXPECT_TRUE(Shows("You need 150 "));
    EXPECT_EQ(Player().GetCurrCoin(), 80);
    EXPECT_TRUE(Button(panel, "CHARACTER_BEE").Find("Lock").IsActiveSelf());
    // Being short of coins does not count as a failed request.
    EXPECT_EQ(logged["outfit_purchase_request_failed"], 0);
}

// For the price type VIDEO the price is a number of videos: 3 shows as 0/3, and 0 brings up the
// free button. Neither button unlocks the outfit or logs a success.
TEST_F(OutfitPanel, AVideoPricedOutfitShowsItsCountAndIsNotSold) {
    RemoteConfigSDK::Data().shop_data =
        R"({"shopCharacters": [{"id": "CHARACTER_CAT", "name": "character10", "price": 3, "priceType": "VIDEO",
                                "itemType": "CHARACTER"},
                               {"id": "CHARACTER_CUP", "name": "character11", "price": 0, "priceType": "VIDEO",
                                "itemType": "CHARACTER"}]})";
    OutfitScreenController& panel = Open();
    Tap("#CHARACTER_CAT");
    EXPECT_TRUE(Shows("0/3"));
    EXPECT_TRUE(Button(panel, "CHARACTER_CAT").Find("Video").IsActiveSelf());
    Tap("#Purchase/Watch");
    Tap("#CHARACTER_CUP");
    Tap("#Purchase/Free");
    EXPECT_FALSE(Player().IsUnlockSkin("CHARACTER_CAT") || Player().IsUnlockSkin("CHARACTER_CUP"));
    EXPECT_EQ(logged["outfit_purchase_request_success"], 0);
}

}  // namespace
}  // namespace game::meta
