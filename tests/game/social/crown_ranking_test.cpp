#include "friends.h"
#include "game/social/crown_leader_board_manager.h"

namespace game::social {
namespace {

using data::Player;
using data::Shows;
using support::operator""_json;

class CrownRankingTest : public FriendsTest {
protected:
    void SetUp() override { me = StartAs(ana, "Ana"); }

    void Score(const std::string& id, int crown, const std::string& name = "") {
        server.Write("scores/scores_global/" + id, Json::Members{{"userId", id},
                                                                 {"userName", name.empty() ? id : name},
                                                                 {"region", "vn"},
                                                                 {"crown", crown},
                                                                 {"avatarId", ""}});
    }

    CrownLeaderBoardManager& Open() {
        Instantiate(CrownLeaderBoardManager::Scene());
        cluster.Run(2);
        return *CrownLeaderBoardManager::Instance();
    }

    // The test lays the screen over no scene of its own, so it goes as its object.
    void Close() {
        CrownLeaderBoardManager::Instance()->Self().Destroy();
        Settle();
    }

    static std::vector<LeaderBoardCardData> Rows() {
        std::vector<LeaderBoardCardData> rows;
        for (const auto& card :
             FindComponent<CrownLeaderBoardManager>()->Self().GetComponentsInChildren<LeaderBoardCardUI>())
            rows.push_back(card->data);
        return rows;
    }

    std::string me;
};

TEST_F(CrownRankingTest, TheTopListIsByCrownsWithTheLaterOfEqualsFirstAndBadRecordsLeftOut) {
    Score("p1", 5);
    Score("p2", 9);
    Score("p3", 9);
    server.Write("scores/scores_global/broken", R"({"userId": "broken", "crown": 50})"_json);
    Player().AddCrown(7);
    Settle();
    Open();
    EXPECT_FALSE(Shows("The ranking could not be loaded. Try again later."));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);  // the pinned card is hidden while the row is in sight
    std::vector<std::string> order(4);
    for (std::size_t i = 0; i < 4; ++i) order[i] = rows[i].playerId;
    EXPECT_EQ(order, (std::vector<std::string>{"p3", "p2", me, "p1"}));
    EXPECT_TRUE(rows[2].isMine);
    EXPECT_EQ(rows[2].rank, 3);
    EXPECT_TRUE(std::ranges::none_of(rows, [](const auto& row) { return row.playerId == "broken"; }));
}

// Every guest shares one id, so a guest's crowns would be whichever guest played last: guests keep off the boards,
// and the shared row that is stored already is not listed as if it were a player.
TEST_F(CrownRankingTest, GuestsAreNeitherSubmittedNorListed) {
    Phone guest;
    Boot(guest);
    StartSocialServices();
    data::StartDataServices(data::DataRole::Player);
    Settle();
    ASSERT_TRUE(data::Authentication().IsGuest());
    Player().AddCrown(40);
    Settle();
    for (const char* board : {"scores/scores_global/", "scores/scores_vn/"})
        EXPECT_EQ(server.Read(board + std::string(data::kGuestUserId)), Json()) << board;

    Use(ana);
    Score(data::kGuestUserId, 99, "Guest");
    Score("p1", 5);
    Settle();
    Open();
    std::vector<std::string> ids;
    for (const auto& row : Rows()) ids.push_back(row.playerId);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("p1", me));
}

TEST_F(CrownRankingTest, BeyondAHundredThePlayerIsPinnedWithoutAPlace) {
    for (int i = 0; i < 120; ++i) Score(fmt::format("p{:03}", i), 10 + i);
    Settle();
    Open();
    const auto rows = Rows();
    // The pinned card is among them, and shows no place.
    EXPECT_EQ(rows.size(), kMostRankedRows + 1);
    EXPECT_EQ(rows.front().playerId, "p119");
    EXPECT_TRUE(Shows("--"));
    EXPECT_TRUE(Shows("Ana"));
}

TEST_F(CrownRankingTest, AnEmptyOrFailedFetchSaysSoAndIsTriedAgainNextTime) {
    server.Kill();
    Open();
    EXPECT_TRUE(Shows("The ranking could not be loaded. Try again later."));
    EXPECT_FALSE(LeaderBoardDBCollection::Instance().caching);
}

TEST_F(CrownRankingTest, ACachedListIsReusedForFiveMinutesAndShowsTheCurrentCrowns) {
    Score("p1", 5);
    Settle();
    LeaderBoardDBCollection& boards = LeaderBoardDBCollection::Instance();
    Open();
    Close();
    EXPECT_TRUE(boards.caching);
    Open();  // the second opening fetches once more
    Close();
    Score("p2", 8);
    Player().AddCrown(3);
    cluster.Run(3 * 60);
    Open();
    std::vector<std::string> ids;
    for (const auto& row : Rows()) ids.push_back(row.playerId);
    EXPECT_EQ(std::ranges::count(ids, "p2"), 0);
    EXPECT_TRUE(Shows("3"));
    Close();
    cluster.Run(3 * 60);
    Open();
    ids.clear();
    for (const auto& row : Rows()) ids.push_back(row.playerId);
    EXPECT_EQ(std::ranges::count(ids, "p2"), 1);
}

}  // namespace
}  // namespace game::social
