/*
 * Walks through the shops and the gift window that open from the home screen, and follows the
 * player's coins, skins and emotes through a series of purchases. ShopButtonsAtHome checks that
 * each screen opens and gives way to the home panel again, in the default window and in a wide
 * one. Newcomer plays one long session in which each step spends what earlier ones earned, so the
 * order of its steps matters.
 */
#include "front_door.h"
#include "game/data/local/local_data.h"
#include "game/meta/costume/menu_character_customize_controller.h"
#include "platform/cloud/ads/ad_service.h"
#include "platform/cloud/remote_config.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/input.h"

namespace game::frontend {
namespace {

class ShopButtonsAtHome : public FrontDoorTest {};

TEST_F(ShopButtonsAtHome, EachButtonOpensItsScreenAndTheGiftWaitsForTheNextDay) {
    // Coming in through the init scene brings the gift window up unasked; Newcomer, which uses
    // StartUp, opens it by a tap.
    Scenes::Instance().Load(SceneName::INIT_SCENE);
    ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));
    EXPECT_TRUE(Shows("DAILY GIFTS")) << "a newcomer is offered the first gift";
    Tap("COLLECT");
    cluster.Run(5);
    Tap("#Window/Close");
    EXPECT_EQ(Player().GetCurrCoin(), 300);
    EXPECT_TRUE(Shows("#Gifts")) << "six gifts remain";

    // The gift has been collected, so a second arrival leaves the window closed while the button
    // can still open it.
    ComeHomeAgain();
    EXPECT_FALSE(Shows("DAILY GIFTS")) << "once a calendar day";
    Tap("#Gifts");
    EXPECT_TRUE(Shows("DAILY GIFTS"));
    Tap("#Window/Close");

    Tap("#SkinShop");
    EXPECT_TRUE(Shows("LEGEND"));
    EXPECT_FALSE(Shows("PLAY")) << "the shop stands in the home panel's place";
    Tap("#Back");
    EXPECT_TRUE(Shows("PLAY"));

    Tap("#Mystery");
    EXPECT_TRUE(Shows("MYSTERY BOX"));
}

// The shops are scenes of their own, laid over the home screen: in a wide window they stand in a column.
TEST_F(ShopButtonsAtHome, InAWideWindowEachShopIsLeftByItsBackButtonAndByTheBackKey) {
    // The size is set before the scene loads, so the screens are laid out for the wide window from
    // the start.
    Screen::Instance().size = {3733, 2100};
    Scenes::Instance().Load(SceneName::INIT_SCENE);
    ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));
    Tap("COLLECT");
    cluster.Run(5);
    Tap("#Window/Close");
    for (const char* shop : {"#SkinShop", "#Avatars"}) {
        // Each round has to end back at home, or the next one would not find its shop's button.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(fmt::format("{} by {}", shop, byKey ? "the key" : "the button"));
            Tap(shop);
            ASSERT_FALSE(Shows("PLAY"));
            if (byKey) {
                Input::Instance().TapKey(Key::Escape);
                cluster.Run(0.3);
            } else {
                Tap("#Back");
            }
            EXPECT_TRUE(Shows("PLAY"));
        }
    }
}

}  // namespace
}  // namespace game::frontend

namespace game::frontend {
namespace {

class Newcomer : public FrontDoorTest {
protected:
    static std::string MenuCharacterWears() {
        const auto menu = FindComponent<MenuCharacterCustomizeController>();
        const auto& worn = menu->_characterSelector->currentCharacter;
        // With no character chosen the pointer is empty, and a word stands in for the id so that a
        // comparison fails readably.
        return worn ? worn->id : "nothing";
    }

    // Replaces the script with a single outcome, so it is called again before each ad.
    void Watch() { cloud::AdService::Instance().showScript = {cloud::AdOutcome::Watched}; }
};

TEST_F(Newcomer, CollectsAGiftBuysASkinOfEachKindAnEmoteAndAnOutfitAndOpensTheBoxTwice) {
    StartUp();
    // The table that a back-end would serve.
    cloud::RemoteConfig::Instance().SetDefaults(
        Json::Parse(R"({"mystery_reward": {"rewards": [{"type": "COIN", "value": 25, "rate": 100}]}})"));
    Tap("#Gifts");
    Tap("COLLECT");
    cluster.Run(5);
    Tap("#Window/Close");

    Tap("#SkinShop");
    Tap("#Skin1");
    // Takes the whole 300 coins of the first gift, which leaves an ad as the way to pay for the
    // next skin.
    Tap("#Buy/Coin");
    EXPECT_EQ(Player().GetCurrCoin(), 0);
    Tap("#Skin3");
    Watch();
    Tap("#Buy/Ads");
    cluster.Run(1);
    Tap("#Back");
    EXPECT_EQ(Player().playerData->playerSelectedSkin, "3") << "what a match dresses the player in";
    // The same skin goes by "3" in the player's data and by "003" on the menu character.
    EXPECT_EQ(MenuCharacterWears(), "003");

    Tap("#Mystery");
    // The table has one reward of 25 coins, so two openings from an empty purse make 50.
    for (int opening = 0; opening < 2; ++opening) {
        Watch();
        Tap("OPEN");
        cluster.Run(8);
    }
    EXPECT_EQ(Player().GetCurrCoin(), 50);
    Tap("#Window/Close");
    cluster.Run(1);

    // Makes 300 with the 50 from the box. The emote and the outfit take 250 between them, and 50
    // must be left.
    Player().AddCoin(250);  // as if from a series
    Tap("#Avatars");
    Tap("EMOTES");
    Tap("#EMO_ANGEL");
    Tap("#Purchase/Buy");
    Tap("#Back");
    EXPECT_TRUE(Player().playerUnlockedDatas->IsUnlockedEmotion("EMO_ANGEL"));
    // A bought emote joins the end of the player's list.
    EXPECT_EQ(Player().GetEmotionsList().back(), "EMO_ANGEL");

    Tap("#Outfits");
    Tap("#CHARACTER_BOY");
    Tap("#Purchase/Buy");
    EXPECT_TRUE(Player().IsUnlockSkin("CHARACTER_BOY"));
    EXPECT_EQ(Player().GetCurrCoin(), 50);
    Tap("#Back");
    EXPECT_TRUE(Shows("PLAY"));
}

}  // namespace
}  // namespace game::frontend
