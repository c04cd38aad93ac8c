/*
 * Drives the friends service from simulated phones and checks each friendship in two places: the
 * entry in the current phone's player data and the record under friendData on the back-end.
 * StartAs makes the phone it starts the current one, and Use switches which phone Friends(),
 * Player() and LinkTo() speak for, so the order of those calls decides whose side a check looks
 * at. Changes travel over the simulated network, so a Settle or a cluster run has to come between
 * an action and the expectations on it. Other tests cover presence times, suggestions of people
 * met in matches, and what someone who is no friend is refused.
 */
#include "friends.h"
#include "game/core/match/match_hooks.h"
#include "game/core/players/base_player_controller.h"
#include "platform/cloud/protocol/tree.h"

namespace game::social {
namespace {

using data::Player;
using support::operator""_json;
using support::Outcome;

// Gives milliseconds as a double with the fraction kept, so that it can be compared directly with
// a stored lastTimeOnline.
double NowMs() {
    return std::chrono::duration<double, std::milli>(Time::Utc().time_since_epoch()).count();
}

class FriendDatabaseTest : public FriendsTest {
protected:
    // A third user, for tests that need someone besides the pair in the base fixture.
    Phone carl;
};

// The least that can be instantiated as a controller: the empty override adds no behaviour, since
// the test reads only the id and the name.
class CoPlayer : public BasePlayerController {
    void CalculateScore() override {}
};

TEST_F(FriendDatabaseTest, ARequestAcceptedLinksBothSidesWithEachOthersProfile) {
    const std::string benId = StartAs(ben, "Ben");
    const std::string anaId = StartAs(ana, "Ana");
    // An optional tells a callback that never ran from one that reported failure: while empty it
    // equals neither true nor false.
    std::optional<bool> sent;
    Friends().AddFriend(benId, [&](bool ok) { sent = ok; });
    Settle();
    EXPECT_EQ(sent, true);
    EXPECT_TRUE(data::Shows("Request Sent!"));

    Use(ben);
    ASSERT_EQ(Friends().QueuePendingFriendDatas().size(), 1u);
    EXPECT_EQ(Friends().QueuePendingFriendDatas().front().name, "Ana");
    ASSERT_TRUE(LinkTo(anaId));
    // A request that nobody has answered is already an entry in the recipient's list, with status
    // NONE, so being listed does not yet mean being a friend.
    EXPECT_EQ(LinkTo(anaId)->status, FriendStatus::NONE);
    Friends().AcceptFriend(anaId, {});
    Settle();
    EXPECT_EQ(LinkTo(anaId)->status, FriendStatus::ACCEPTED);
    EXPECT_EQ(Friends().GetListFriendIds(), std::vector{anaId});

    Use(ana);
    ASSERT_TRUE(LinkTo(benId));
    EXPECT_EQ(LinkTo(benId)->status, FriendStatus::ACCEPTED);
    EXPECT_EQ(LinkTo(benId)->name, "Ben");
    // ACCEPTED is stored as 2, and it has to stand in both records: Ana under Ben's node and Ben
    // under Ana's.
    EXPECT_EQ(server.Read(Link(benId, anaId) + "/status"), Json(2));
    EXPECT_EQ(server.Read(Link(anaId, benId) + "/status"), Json(2));
}

TEST_F(FriendDatabaseTest, TwoWhoAskEachOtherEndFriends) {
    const std::string benId = StartAs(ben, "Ben");
    const std::string anaId = StartAs(ana, "Ana");
    Friends().AddFriend(benId, {});
    Settle();
    Use(ben);
    std::optional<bool> accepted;
    // Ben already holds Ana's request when he asks her, so his own AddFriend has to complete the
    // friendship on both sides without a call to AcceptFriend.
    Friends().AddFriend(anaId, [&](bool ok) { accepted = ok; });
    Settle();
    EXPECT_EQ(accepted, true);
    EXPECT_EQ(Friends().GetListFriendIds(), std::vector{anaId});
    Use(ana);
    EXPECT_EQ(Friends().GetListFriendIds(), std::vector{benId});
}

TEST_F(FriendDatabaseTest, AWrongIdIsRefusedBeforeItReachesAPath) {
    StartAs(ana, "Ana");
    const std::string me = Player().userId();
    // The cases are an empty id, the user's own, four with characters that do not belong in a
    // single path key (a slash, dots, a newline), one that no user has, and the guest id.
    for (const std::string& id : {std::string(), me, std::string("a/b"), std::string(".."), std::string("a.b"),
                                  std::string("x\ny"), std::string("NoSuchUser"), std::string(data::kGuestUserId)}) {
        std::optional<bool> sent;
        Friends().AddFriend(id, [&](bool ok) { sent = ok; });
        Settle();
        EXPECT_EQ(sent, false) << id;
        EXPECT_TRUE(data::Shows("Wrong ID!")) << id;
        EXPECT_FALSE(data::Shows("Request Sent!")) << id;
        // Without time between the rounds, a message still on screen from one id could satisfy the
        // check for the next.
        cluster.Run(3);
    }
    // An absent node reads as an empty Json, so this shows that no refused id left a record under
    // the user's own node.
    EXPECT_EQ(server.Read("friendData/" + me), Json());
}

TEST_F(FriendDatabaseTest, WithoutTheBackEndTheAddButtonStillHearsBack) {
    const std::string benId = StartAs(ben, "Ben");
    StartAs(ana, "Ana");
    server.Kill();
    std::optional<bool> sent;
    Friends().AddFriend(benId, [&](bool ok) { sent = ok; });
    // A dead server sends no answer, so the callback can come only from a timeout; twice
    // kCallTimeout leaves room for that.
    cluster.Run(2 * cloud::kCallTimeout);
    EXPECT_EQ(sent, false);
    EXPECT_FALSE(data::Shows("Request Sent!"));
}

TEST_F(FriendDatabaseTest, ADroppedLinkLeavesTheListAndTheRequestQueue) {
    const std::string benId = StartAs(ben, "Ben");
    const std::string anaId = StartAs(ana, "Ana");
    Friends().AddFriend(benId, {});
    Settle();
    Use(ben);
    ASSERT_EQ(Friends().QueuePendingFriendDatas().size(), 1u);
    int changes = 0;
    // Subscribed once the request has arrived, so that only the removal is counted. The check
    // below asks for at least one notification, not for an exact number.
    Friends().onFriendsChanged.Subscribe(this, [&] { ++changes; });

    // As when Ana's account is deleted.
    server.Write(Link(benId, anaId), nullptr);
    Settle();
    EXPECT_FALSE(LinkTo(anaId));
    EXPECT_TRUE(Friends().QueuePendingFriendDatas().empty());
    EXPECT_GT(changes, 0);
}

TEST_F(FriendDatabaseTest, DeletingAllLinksUndoesBothSides) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    MakeFriends(ben, ana, anaId);
    // Ana is the current phone here, because MakeFriends ends on the one who answers. The routine
    // does its work under StartRoutine, and it must remove Ben's record of her as well as her own
    // of him.
    Friends().StartRoutine(Friends().DeleteAllFriendsData());
    Settle();
    EXPECT_EQ(server.Read(Link(anaId, benId)), Json());
    EXPECT_EQ(server.Read(Link(benId, anaId)), Json());
    Use(ben);
    EXPECT_FALSE(LinkTo(anaId));
}

// As strangers could fill one before the back-end bounded their requests: it is cleared all the same, and the links
// known on the device are undone on their other side too.
TEST_F(FriendDatabaseTest, DeletingAllLinksClearsANodeTooLargeToRead) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    MakeFriends(ben, ana, anaId);
    Use(ben);
    const Json flood = Json::Members{{"avatarId", "A1"}, {"name", std::string(900, 'n')}, {"status", 1}};
    // The names alone come to 1200 * 900 = 1,080,000 characters, which makes Ben's node too large
    // to fetch in one read.
    for (int i = 0; i < 1200; ++i) server.Write(Link(benId, fmt::format("Stranger{}", i)), flood);
    Friends().StartRoutine(Friends().DeleteAllFriendsData());
    Settle();
    EXPECT_EQ(server.Read(Link(benId, "Stranger0")), Json());
    // The link to Ana lies in the same oversized node, yet her record of Ben must go too, which
    // takes knowledge of the link from the device and not from that read.
    EXPECT_EQ(server.Read(Link(benId, anaId)), Json());
    EXPECT_EQ(server.Read(Link(anaId, benId)), Json());
}

TEST_F(FriendDatabaseTest, AnInvalidOrUnreadableLinkIsRemovedAndNeverListed) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    MakeFriends(ben, ana, anaId);
    Use(ben);
    // Written past the rules, as a faulty or older client might have.
    server.Write(Link(benId, "Nameless"), R"({"avatarId": "A1", "name": "", "status": 0})"_json);
    // The status is text where a number is expected, so this record cannot be read at all, while
    // the nameless one is readable but invalid.
    server.Write(Link(benId, "Garbled"), R"({"avatarId": "A1", "name": "G", "status": "friends"})"_json);
    Settle();
    EXPECT_FALSE(LinkTo("Nameless"));
    EXPECT_FALSE(LinkTo("Garbled"));
    // The sound link beside the two bad ones has to survive the removal.
    EXPECT_TRUE(LinkTo(anaId));
    // The records must be gone from the back-end too, not just left out of the local list.
    EXPECT_TRUE(server.Read(Link(benId, "Nameless")).IsNull());
    EXPECT_TRUE(server.Read(Link(benId, "Garbled")).IsNull());
}

TEST_F(FriendDatabaseTest, MyProfileAndOnlineStateReachAcceptedFriendsOnly) {
    const std::string anaId = StartAs(ana, "Ana");
    StartAs(ben, "Ben");
    const std::string carlId = StartAs(carl, "Carl");
    MakeFriends(ben, ana, anaId);
    Use(ana);
    // The account is new, so adding 7 makes the crown exactly 7, both in Ben's copy of Ana and in
    // her global score row.
    Player().AddCrown(7);
    Friends().UpdateOnlineStatusInFriendList(kOnlineInRoom);
    Settle();
    Use(ben);
    ASSERT_TRUE(LinkTo(anaId));
    EXPECT_EQ(LinkTo(anaId)->crown, 7);
    EXPECT_EQ(LinkTo(anaId)->lastTimeOnline, kOnlineInRoom);

    Use(ana);
    // The id is Ana's own: the time is written into the records that her friends hold of her,
    // which is why Ben's phone is the one to check.
    Friends().UpdateLastTimeOnline(anaId, cloud::ServerTimestamp());
    Settle();
    Use(ben);
    // This tells a real time from an online state only as long as the kOnline constants stay below
    // zero.
    EXPECT_GE(LinkTo(anaId)->lastTimeOnline, 0);
    EXPECT_TRUE(server.Read("scores/scores_global/" + anaId + "/crown") == Json(7));
    // Carl, who is no friend of hers, hears none of it.
    EXPECT_EQ(server.Read(Link(carlId, anaId)), Json());
}

TEST_F(FriendDatabaseTest, AGameThatIsKilledShowsOfflineToItsFriends) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    const std::string carlId = StartAs(carl, "Carl");
    MakeFriends(ben, ana, anaId);
    MakeFriends(carl, ana, anaId);
    Use(ana);
    Friends().UpdateOnlineStatusInFriendList(kOnlineInMenus);
    Settle();
    // Proves that Carl's record of Ana existed and followed her state, so that its absence at the
    // end means it was dropped and not that it was never there.
    ASSERT_EQ(server.Read(Link(carlId, anaId) + "/lastTimeOnline"), Json(kOnlineInMenus));
    Use(carl);
    // Carl drops the link after Ana's state went out and before her game dies, so anything
    // prepared for her disconnection may still name him.
    Friends().DeleteFriendData(anaId, {});
    Settle();

    const double killedAt = NowMs();
    // A killed device cannot send a last write, so the offline time has to come from an update
    // left with the back-end beforehand.
    ana.device->Kill();
    Settle();
    // One millisecond of slack allows for a stamp in whole milliseconds: a kill at 1000.7 may be
    // stored as 1000.
    EXPECT_GE(server.Read(Link(benId, anaId) + "/lastTimeOnline").AsNumber(), killedAt - 1);
    // A friend who has dropped the link gets no record back.
    EXPECT_EQ(server.Read(Link(carlId, anaId)), Json());
}

TEST_F(FriendDatabaseTest, SigningOutTellsFriendsAndForgetsEverything) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    MakeFriends(ben, ana, anaId);
    Use(ana);
    // Gives the sign-out a suggestion to forget; otherwise the check for an empty list would hold
    // from the start.
    Friends().StoreSuggestData({"Someone", "A1", "S", 1});
    Authentication().SignOut(false);
    Settle();
    EXPECT_TRUE(Player().playerData->friendListDatas.empty());
    EXPECT_TRUE(Friends().ListSuggestDatas().empty());
    EXPECT_TRUE(Friends().QueuePendingFriendDatas().empty());
    EXPECT_GE(server.Read(Link(benId, anaId) + "/lastTimeOnline").AsNumber(), 0);

    // A guest's changes go nowhere.
    Player().AddCrown(3);
    // Had the signed-out phone kept Ana's friends, this online state would replace the time in
    // Ben's record, and the check after it would fail.
    Friends().UpdateOnlineStatusInFriendList(kOnlineInMenus);
    Settle();
    EXPECT_GE(server.Read(Link(benId, anaId) + "/lastTimeOnline").AsNumber(), 0);
}

TEST_F(FriendDatabaseTest, SuggestionsKeepTwentyRecentPeopleWhoCanBeAsked) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    MakeFriends(ben, ana, anaId);
    Use(ana);
    for (int i = 0; i < 21; ++i) Friends().StoreSuggestData({fmt::format("P{}", i), "A1", "P", 1});
    // P0 to P20 are 21 people, so P0 has been dropped as the oldest. Storing P5 again moves it to
    // the end and raises its count to 2 without adding an entry, which leaves P1 to P4, P6 to P20,
    // then P5.
    Friends().StoreSuggestData({"P5", "A1", "P", 1});
    const auto& kept = Friends().ListSuggestDatas();
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.front().userId, "P1");
    EXPECT_EQ(kept.back().userId, "P5");
    EXPECT_EQ(kept.back().gamePlayedNum, 2);

    // Refused are the guest id, the user's own, someone who is already a friend, an id with a
    // slash and an empty one. Being a suggestion, as P1 is, does not stand in the way of asking.
    for (const std::string& id : {std::string(data::kGuestUserId), anaId, benId, std::string("a/b"), std::string()}) {
        EXPECT_FALSE(Friends().CheckUserCanAddFriend(id)) << id;
    }
    EXPECT_TRUE(Friends().CheckUserCanAddFriend("P1"));
}

TEST_F(FriendDatabaseTest, PeopleMetInAGameAreSuggestedButNotBotsGuestsOrMe) {
    StartAs(ana, "Ana");
    std::vector<Ref<BasePlayerController>> players;
    for (const std::string& id :
         {std::string("Ben"), std::string(), std::string(data::kGuestUserId), Player().userId()}) {
        auto& player = CreateObject("Player").Add<CoPlayer>();
        player.firebaseId = id;
        // A bot is recognised by its empty id; the name plays no part in the check.
        player.playerName = id.empty() ? "Bot" : id;
        players.emplace_back(player);
    }
    MatchHooks::Instance().metPlayers(players);
    // The same players reported twice stand for two games together: still one entry for Ben, with
    // a count of 2.
    MatchHooks::Instance().metPlayers(players);
    ASSERT_EQ(Friends().ListSuggestDatas().size(), 1u);
    EXPECT_EQ(Friends().ListSuggestDatas().front().userId, "Ben");
    EXPECT_EQ(Friends().ListSuggestDatas().front().gamePlayedNum, 2);
}

TEST_F(FriendDatabaseTest, LastOnlineTellsTheLargestWholeUnit) {
    StartAs(ana, "Ana");
    // Units are cut off, not rounded: 25 hours is one whole day, 5 hours and 1 minute is 5h, and
    // 59 minutes falls short of an hour and so stays in minutes.
    EXPECT_EQ(FriendDatabase::GetLastTimeOnlineString(NowMs() - 25 * 3600e3), "Last online: 1d ago");
    EXPECT_EQ(FriendDatabase::GetLastTimeOnlineString(NowMs() - 5 * 3600e3 - 60e3), "Last online: 5h ago");
    EXPECT_EQ(FriendDatabase::GetLastTimeOnlineString(NowMs() - 59 * 60e3), "Last online: 59m ago");
}

TEST_F(FriendDatabaseTest, AStrangerCanNeitherReadNorClaimNorInvite) {
    const std::string anaId = StartAs(ana, "Ana");
    const std::string benId = StartAs(ben, "Ben");
    Phone carl;
    const std::string carlId = StartAs(carl, "Carl");
    EXPECT_FALSE(Call(*carl.device, &cloud::Database::Get, Link(anaId, benId)));
    // Carl claims an accepted friendship although Ana never asked him, and then sends an invite
    // that only a friend may send. Neither may leave a record in her nodes.
    Friends().SaveMyDataToFriend(anaId, FriendStatus::ACCEPTED, kOnlineInMenus, {});
    Friends().InviteToRoom(anaId, {.ipAddress = "10.0.0.9", .port = 7777, .hostName = "Carl"});
    Settle();
    EXPECT_TRUE(server.Read(Link(anaId, carlId)).IsNull());
    EXPECT_TRUE(server.Read("inviteData/" + anaId).IsNull());
    EXPECT_EQ(Outcome(Call(*carl.device, &cloud::Database::Set, "scores/scores_global/" + anaId,
                           R"({"userId": "x", "crown": 999})"_json)),
              "Denied");
    // A false result means that the read itself failed, unlike a successful read of nothing, so
    // Carl cannot even learn whether the account has data.
    const auto exists = Call(*carl.device, &cloud::Database::Get, "userDatas/usersActiveData/" + anaId);
    EXPECT_FALSE(exists);
}

}  // namespace
}  // namespace game::social
