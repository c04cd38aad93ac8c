#include "game/meta/economy/economy_fixture.h"
#include "game/meta/rewards/show_reward.h"

namespace game::meta {
namespace {

class RewardCards : public EconomyTest {
protected:
    void SetUp() override {
        Start();
        Instantiate(ShowReward::Recipe());
        device.Step();
        Presenter().onAllShown.Subscribe(this, [this] { ++closings; });
    }

    static ShowReward& Presenter() { return *ShowReward::Instance(); }
    static DataItemShop Skin(const char* id) {
        const DataItemShop* row = SkinTables::Instance().Find(id);
        if (!row) throw std::invalid_argument(id);
        return *row;
    }

    // The card now on show, and which skin it holds when it is a skin card.
    static std::string OnShow() {
        const auto& shownCards = Presenter().showedReward;
        if (!Presenter().IsShowing() || shownCards.empty()) return "nothing";
        const auto* skins = dynamic_cast<const EpicSkinReward*>(shownCards.back().Get());
        if (!skins) return "coins";
        return skins->selector->currentCharacter ? skins->selector->currentCharacter->id : "no skin";
    }

    void TapCard() { Tap("#TapArea"); }

    int closings = 0;
};

TEST_F(RewardCards, CoinsCountInAndMoveOnByThemselvesThenASkinWaitsForATap) {
    Player().AddCoin(1000);
    Presenter().QueueCoins(1000);
    Presenter().QueueSkins({Skin("104")});
    Presenter().StartShowAllReward();
    device.Step();
    EXPECT_EQ(OnShow(), "coins");
    EXPECT_TRUE(Shows("+1000"));
    EXPECT_TRUE(Shows("0")) << "the balance before the gift";
    EXPECT_EQ(Presenter().remainingText->text, "1");

    // The pile grows, the coins fly, and half a second after they land the card moves on.
    ASSERT_TRUE(device.RunUntil([] { return OnShow() != "coins"; }, 10));
    EXPECT_EQ(OnShow(), "104");
    EXPECT_EQ(Presenter().remainingText->text, "0");
    EXPECT_TRUE(Shows("Uncommon Skin"));
    device.Run(5);
    EXPECT_EQ(OnShow(), "104") << "a skin card stays until it is tapped";
    EXPECT_EQ(Player().GetCurrCoin(), 1000) << "the cards pay nothing";

    TapCard();
    EXPECT_EQ(OnShow(), "nothing");
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(Presenter().showedReward.empty());
    EXPECT_EQ(Presenter().cards->ChildCount(), 0);
}

TEST_F(RewardCards, ACoinCardTappedAwayLeavesTheNextCardAlone) {
    Presenter().QueueCoins(300);
    Presenter().QueueSkins({Skin("0")});
    Presenter().QueueCoins(50);
    Presenter().StartShowAllReward();
    device.Run(0.2);
    TapCard();
    EXPECT_EQ(OnShow(), "000");
    // What the first card had planned, the landing of its coins and its call to move on, must not skip this one.
    device.Run(6);
    EXPECT_EQ(OnShow(), "000");
    EXPECT_EQ(closings, 0);
}

TEST_F(RewardCards, EachTapShowsTheNextSkinOfACardWhileCardsRemain) {
    Presenter().QueueSkins({Skin("104"), Skin("301")});
    Presenter().QueueCoins(20);
    Presenter().StartShowAllReward();
    device.Run(3);
    EXPECT_EQ(OnShow(), "104");
    TapCard();
    EXPECT_EQ(OnShow(), "301");
    EXPECT_TRUE(Shows("Epic Skin"));
    TapCard();
    EXPECT_EQ(OnShow(), "coins");
    TapCard();
    EXPECT_EQ(OnShow(), "nothing");

    // With no card behind it, a tap closes even a card that still holds skins.
    Presenter().QueueSkins({Skin("1"), Skin("2")});
    Presenter().StartShowAllReward();
    device.Run(3);
    TapCard();
    EXPECT_EQ(OnShow(), "nothing");
    EXPECT_EQ(closings, 2);
}

TEST_F(RewardCards, AnEmptyQueueShowsNothingAndAPileOutsideTheThreeIsRefused) {
    Presenter().StartShowAllReward();
    EXPECT_FALSE(Presenter().IsShowing());

    CoinReward& card = Presenter().QueueCoins(10);
    card.coinTypeToShow = static_cast<CoinTypeToShow>(3);
    EXPECT_THROW(card.Show(), std::invalid_argument);

    // A flow that starts again clears the cards that it queued before.
    Presenter().ClearQueue();
    EXPECT_TRUE(Presenter().QueueRewardToShows.empty());
    device.Step();
    EXPECT_EQ(Presenter().cards->ChildCount(), 0);
}

}  // namespace
}  // namespace game::meta
