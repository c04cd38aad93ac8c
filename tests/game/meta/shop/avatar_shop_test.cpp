/*
 * Drives the shop screen for avatars and emotes by taps and checks both the grid and the player's
 * stored choices. A tapped avatar is stored at once, while the row of emotes is edited on the
 * screen and stored when the screen is destroyed. Row() and Badge() therefore read the edit in
 * progress, and Player().GetEmotionsList() what was last kept. A test that wants the edited row
 * stored has to go through Close().
 */
#include "game/core/players/avatar_emotions_config.h"
#include "game/meta/economy/economy_fixture.h"
#include "game/meta/shop/avatar_shop_controller.h"

namespace game::meta {
namespace {

using testing::ElementsAre;

class AvatarShop : public EconomyTest {
protected:
    void SetUp() override { Start(); }

    AvatarShopController& Open() {
        Close();
        screen = Instantiate(AvatarShopController::Scene());
        device.Run(0.5);
        return screen->Require<AvatarShopController>();
    }

    // The extra step lets the destruction run its course before a test reads the stored row or
    // builds the next screen.
    void Close() {
        if (!screen) return;
        screen->Destroy();
        device.Step();
    }

    AvatarShopController& Shop() const { return screen->Require<AvatarShopController>(); }

    std::vector<std::string> Row() const { return Shop().PendingEmotes(); }
    // The badge of an emote's grid button, or "-".
    std::string Badge(std::string_view id) const {
        Object& button = Shop().scrollContentTransform->Find(id);
        return button.Find("Badge").IsActiveSelf() ? button.Find<Text>("Badge").text : "-";
    }
    bool Marked(std::string_view id) const {
        return Shop().scrollContentTransform->Find(id).Find("Equipped").IsActiveSelf();
    }

    Ref<Object> screen;
};

TEST_F(AvatarShop, EveryAvatarIsFreeAndATapMakesItThePlayersAvatar) {
    AvatarShopController& shop = Open();
    EXPECT_EQ(shop.scrollContentTransform->ChildCount(), 12);
    EXPECT_FALSE(shop.selectedBtn) << "AVATAR_DEFAULT is in no grid";
    for (Object& button : shop.scrollContentTransform->Children()) EXPECT_FALSE(button.Find("Lock").IsActiveSelf());

    Tap("#AVATAR_SELKA");
    EXPECT_EQ(Player().GetAvatarID(), "AVATAR_SELKA");
    EXPECT_EQ(shop.avatarImage->sprite, AvatarEmotionsConfig::Instance().GetAvatarByID("AVATAR_SELKA"));
    EXPECT_TRUE(Marked("AVATAR_SELKA"));
    Tap("#AVATAR_B");
    EXPECT_TRUE(Marked("AVATAR_B"));
    EXPECT_FALSE(Marked("AVATAR_SELKA"));
    EXPECT_EQ(Player().GetAvatarID(), "AVATAR_B");
    EXPECT_EQ(Player().GetCurrCoin(), 0);

    // A new screen has to find its selection from the player's stored avatar.
    AvatarShopController& again = Open();
    EXPECT_TRUE(again.selectedBtn && again.selectedBtn->itemData.id == "AVATAR_B");
    EXPECT_TRUE(Marked("AVATAR_B"));
}

TEST_F(AvatarShop, TheRowOfEmotesIsEditedAndKeptWhenTheShopCloses) {
    Open();
    Tap("EMOTES");
    EXPECT_THAT(Row(), ElementsAre("EMO_CRY", "EMO_SHY", "EMO_KISS", "EMO_PUKE"));
    EXPECT_EQ(Badge("EMO_CRY"), "1");
    EXPECT_EQ(Badge("EMO_PUKE"), "4");
    EXPECT_EQ(Badge("EMO_ANGRY"), "-");

    // A tap on a chosen emote takes it out and those behind move up, so EMO_KISS goes from 3 to 2;
    // the next tap puts EMO_SHY back at the end, not in its old place.
    Tap("#EMO_SHY");
    EXPECT_THAT(Row(), ElementsAre("EMO_CRY", "EMO_KISS", "EMO_PUKE"));
    EXPECT_EQ(Badge("EMO_SHY"), "-");
    EXPECT_EQ(Badge("EMO_KISS"), "2");
    Tap("#EMO_SHY");
    EXPECT_THAT(Row(), ElementsAre("EMO_CRY", "EMO_KISS", "EMO_PUKE", "EMO_SHY"));
    EXPECT_THAT(Player().GetEmotionsList(), ElementsAre("EMO_CRY", "EMO_SHY", "EMO_KISS", "EMO_PUKE"))
        << "stored only when the shop closes";

    Close();
    EXPECT_THAT(Player().GetEmotionsList(), ElementsAre("EMO_CRY", "EMO_KISS", "EMO_PUKE", "EMO_SHY"));
    // Opened and closed without an edit, the shop must leave the row as it was.
    Open();
    Close();
    EXPECT_THAT(Player().GetEmotionsList(), ElementsAre("EMO_CRY", "EMO_KISS", "EMO_PUKE", "EMO_SHY"));
}

TEST_F(AvatarShop, ABoughtEmoteIsChargedOnceRecordedAndPushesOutTheFirst) {
    Player().AddCoin(250);
    Open();
    Tap("EMOTES");
    Tap("#EMO_ANGEL");
    EXPECT_TRUE(Shows("200"));
    Tap("#Purchase/Buy");
    EXPECT_EQ(Player().GetCurrCoin(), 50);
    EXPECT_TRUE(Player().playerUnlockedDatas->IsUnlockedEmotion("EMO_ANGEL"));
    // The row already held four, so the bought emote goes to the end and the first, EMO_CRY, drops
    // out.
    EXPECT_THAT(Row(), ElementsAre("EMO_SHY", "EMO_KISS", "EMO_PUKE", "EMO_ANGEL"));
    EXPECT_EQ(Badge("EMO_CRY"), "-");
    EXPECT_EQ(Badge("EMO_ANGEL"), "4");
    EXPECT_FALSE(Shop().scrollContentTransform->Find("EMO_ANGEL").Find("Lock").IsActiveSelf());
    // Fires the buy handler without a tap; on an emote already owned it must leave the 50 coins
    // alone.
    Shop().purchase.buyButton->onClick();
    EXPECT_EQ(Player().GetCurrCoin(), 50);

    // Too few coins: the panel, and nothing recorded.
    Tap("#EMO_DEVIL");
    Tap("#Purchase/Buy");
    // The price of 200 less the 50 coins left.
    EXPECT_TRUE(Shows("You need 150 "));
    EXPECT_FALSE(Player().playerUnlockedDatas->IsUnlockedEmotion("EMO_DEVIL"));
    EXPECT_EQ(Player().GetCurrCoin(), 50);
}

}  // namespace
}  // namespace game::meta
