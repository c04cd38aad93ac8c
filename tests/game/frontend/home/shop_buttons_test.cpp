#include "front_door.h"
#include "game/data/local/local_data.h"
#include "platform/cloud/ads/ad_service.h"

namespace game::frontend {
namespace {

class ShopButtonsAtHome : public FrontDoorTest {};

TEST_F(ShopButtonsAtHome, EachButtonOpensItsScreenAndTheGiftWaitsForTheNextDay) {
    Scenes::Instance().Load(SceneName::INIT_SCENE);
    ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));
    EXPECT_TRUE(Shows("DAILY GIFTS")) << "a newcomer is offered the first gift";
    Tap("COLLECT");
    cluster.Run(5);
    Tap("#Window/Close");
    EXPECT_EQ(Player().GetCurrCoin(), 300);
    EXPECT_TRUE(Shows("#Gifts")) << "six gifts remain";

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

}  // namespace
}  // namespace game::frontend
