#include <gmock/gmock.h>

#include "game/data/phone.h"
#include "game/devtools/framework_helpers.h"
#include "game/social/leader_board_db.h"
#include "platform/engine/settings.h"

namespace game::devtools {
namespace {

using data::Authentication;
using data::Player;

class SocialHelpers : public data::PhoneTest {
protected:
    // Leaves the phone signed in to Ana's account, which has 70 coins more than a newcomer, and returns its id.
    std::string StartAna() {
        Start(phone);
        SignIn("Ana");
        Player().AddCoin(70);
        Settle();
        return Player().userId();
    }
};

TEST_F(SocialHelpers, TheLogoutKeepsTheAccountsDataForTheNextSignIn) {
    const std::string id = StartAna();
    const int coins = Player().GetCurrCoin();
    SocialUtils::LogoutGGFB();
    Settle();
    EXPECT_TRUE(Authentication().IsGuest());
    EXPECT_EQ(Authentication().authType, AuthType::None);
    EXPECT_FALSE(server.Read("userDatas/usersActiveData/" + id).IsNull());

    SignIn("Ana");
    EXPECT_EQ(Player().userId(), id);
    EXPECT_EQ(Player().GetCurrCoin(), coins);

    // A guest has nothing to leave.
    SocialUtils::LogoutGGFB();
    Settle();
    SocialUtils::LogoutGGFB();
    Settle();
    EXPECT_TRUE(Authentication().IsGuest());
}

TEST_F(SocialHelpers, MadeUpCrownRowsAreRefusedByTheRulesAndAskedOfNoBackEndElsewhere) {
    StartAna();
    social::LeaderBoardDBCollection& boards = social::LeaderBoardDBCollection::Instance();
    EXPECT_EQ(InitializeFakeTopScore(boards), 150);
    Settle();
    cluster.TakeFaults();
    // A crown row is taken only from its own account.
    for (const char* board : {"scores/scores_global", "scores/scores_vn"}) {
        EXPECT_THAT(server.Read(board).Dump(), testing::Not(testing::HasSubstr("\"User"))) << board;
    }

    Settings::Instance().Override(Json::Members{{"cloud", Json::Members{{"host", "cloud.example"}}}}, "elsewhere");
    EXPECT_EQ(InitializeFakeTopScore(boards), 0);
}

}  // namespace
}  // namespace game::devtools
