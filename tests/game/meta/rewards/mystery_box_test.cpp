/*
 * Checks how the mystery box turns a table of rates into one reward, and when that reward is paid.
 * Table() puts the reward list where the box finds it, Open() shows the panel, and a scripted ad
 * outcome stands for the watched video that opens the box. Payment is read from the player's
 * balances and unlocked outfits, so a test sees whether it came early, late or twice.
 */
#include "game/meta/rewards/mystery_box.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/meta/economy/economy_fixture.h"
#include "platform/cloud/remote_config.h"
#include "platform/ui/input.h"

namespace game::meta {
namespace {

class MysteryBox : public EconomyTest {
protected:
    void SetUp() override { Start(); }

    void Table(std::string_view rewards) {
        // fmt turns the doubled braces into single ones, so the list ends up as the value of the
        // mystery_reward key.
        cloud::RemoteConfig::Instance().SetDefaults(Json::Parse(fmt::format(R"({{"mystery_reward": {}}})", rewards)));
    }

    MysteryBoxPanel& Open() {
        MysteryBoxPanel& box = MysteryBoxPanel::Open(CreateObject("Home"));
        device.Run(0.5);
        return box;
    }

    // Opens the box with one watched video, and lets the coins land.
    void OpenWithAVideo() {
        Ads().showScript = {AdOutcome::Watched};
        Tap("#Open");
        device.Run(7);
    }

    static std::string Draw(MysteryBoxPanel& box, int r) {
        const auto drawn = box.RandomMysteryReward(r);
        return drawn ? drawn->type : "none";
    }
};

// The rates add up from the first entry: 50 covers draws 0 to 49, the next 30 cover 50 to 79 and
// the last 15 cover 80 to 94. They sum to 95, so 95 to 99 give no reward.
TEST_F(MysteryBox, RatesSplitTheDrawInOrderAndAShortTableLeavesAGap) {
    Table(R"({"rewards": [{"type": "COIN", "value": 100, "rate": 50}, {"type": "DIAMON", "value": 5, "rate": 30},
                          {"type": "SKIN", "rate": 15}]})");
    MysteryBoxPanel& box = Open();
    const std::vector<std::pair<int, std::string>> cases{{0, "COIN"},  {49, "COIN"}, {50, "DIAMON"}, {79, "DIAMON"},
                                                         {80, "SKIN"}, {94, "SKIN"}, {95, "none"},   {99, "none"}};
    for (const auto& [r, expected] : cases) EXPECT_EQ(Draw(box, r), expected) << r;
}

TEST_F(MysteryBox, CoinsArePaidOnceWhenTheyLandOrWhenTheBoxCloses) {
    Table(R"({"rewards": [{"type": "COIN", "value": 150, "rate": 100}]})");
    Open();
    OpenWithAVideo();
    EXPECT_EQ(Player().GetCurrCoin(), 150);
    EXPECT_TRUE(Shows("#Open")) << "closed again, for another video";
    OpenWithAVideo();
    EXPECT_EQ(Player().GetCurrCoin(), 300);

    // Escape while the box opens, and again while the coins fly.
    for (double closeAfter : {0.5, 2.2}) {
        const int before = Player().GetCurrCoin();
        Ads().showScript = {AdOutcome::Watched};
        Tap("#Open");
        device.Run(closeAfter);
        Input::Instance().TapKey(Key::Escape);
        // Six seconds outlast what was left of the opening and the flight, so a second payment of
        // the same coins would show here as before + 300.
        device.Run(6);
        EXPECT_EQ(Player().GetCurrCoin(), before + 150) << closeAfter;
        Open();
    }
}

TEST_F(MysteryBox, DiamondsToo) {
    Table(R"({"rewards": [{"type": "DIAMON", "value": 7, "rate": 100}]})");
    Open();
    OpenWithAVideo();
    EXPECT_EQ(Player().GetCurrDiamon(), 7);
    EXPECT_EQ(Player().GetCurrCoin(), 0);
}

TEST_F(MysteryBox, ASkinIsAnOutfitNotYetOwnedAndIsKeptAtOnce) {
    Table(R"({"rewards": [{"type": "SKIN", "rate": 100}]})");
    MysteryBoxPanel& box = Open();
    Ads().showScript = {AdOutcome::Watched};
    Tap("#Open");
    ASSERT_TRUE(box.skinReward);
    EXPECT_TRUE(Player().IsUnlockSkin(box.skinReward->id)) << "before the box has finished opening";
    EXPECT_NE(box.skinReward->id, "CHARACTER_BUNNY");
    EXPECT_TRUE(Player().playerUnlockedDatas->IsUnlockedSkin(box.skinReward->id));
}

TEST_F(MysteryBox, NoVideoIsAskedForWhenNothingCanComeOut) {
    const std::vector<std::string> tables{
        "",
        R"({"rewards": []})",
        R"({"rewards": [{"type": "COIN", "value": 5, "rate": 0}]})",
        R"({"rewards": [{"type": "coin", "value": 5, "rate": 100}]})",
        R"({"rewards": [{"type": "SKIN", "rate": 100}]})",
    };
    // With every outfit owned, the last table, which holds a lone SKIN entry, has nothing to give.
    for (const ItemData& outfit : RemoteConfigSDK::Parse<ShopData>(&RemoteConfigData::shop_data).shopCharacters) {
        Player().UnlockCostume(outfit);
    }
    for (const std::string& table : tables) {
        // Table() wraps its argument under the mystery_reward key, so the case without that key
        // sets the defaults itself.
        if (table.empty()) {
            cloud::RemoteConfig::Instance().SetDefaults(Json::Parse("{}"));
        } else {
            Table(table);
        }
        Open();
        Ads().showScript = {AdOutcome::Watched};
        Tap("#Open");
        EXPECT_TRUE(Shows("The box is empty for now. Come back later!")) << table;
        // The scripted outcome is still unused, which shows that no ad was asked for.
        EXPECT_EQ(Ads().showScript.size(), 1u) << table;
        Tap("OK");
        MysteryBoxPanel::Instance()->Close();
        device.Run(1);
    }
    EXPECT_EQ(Player().GetCurrCoin(), 0);
}

// A plain draw would land on the skin nine times in ten; the coins must come out whatever the
// first draw was.
TEST_F(MysteryBox, WithOnlyOwnedSkinsLeftTheOtherEntriesAreDrawnAgain) {
    for (const ItemData& outfit : RemoteConfigSDK::Parse<ShopData>(&RemoteConfigData::shop_data).shopCharacters) {
        Player().UnlockCostume(outfit);
    }
    Table(R"({"rewards": [{"type": "SKIN", "rate": 90}, {"type": "COIN", "value": 40, "rate": 10}]})");
    Open();
    OpenWithAVideo();
    EXPECT_EQ(Player().GetCurrCoin(), 40);
}

}  // namespace
}  // namespace game::meta
