/*
 * Drives the friend list board and the request popup by taps, and checks the texts on screen
 * against the link records on the server. Ana is signed in before each test, and Linked writes
 * records straight into her node, so people can appear in her list without a phone of their own.
 * Answers given on screen go through the friends service, so their effect is read back from the
 * server.
 */
#include "friends.h"
#include "game/social/friend_invite_popup.h"
#include "game/social/friend_list_board_manager.h"
#include "platform/ui/input.h"

namespace game::social {
namespace {

using data::Shows;

class FriendScreensTest : public FriendsTest {
protected:
    void SetUp() override { me = StartAs(ana, "Ana"); }

    // A link record in my node, as its owner would have written it.
    void Linked(const std::string& id, const std::string& name, int status, double online = kOnlineInMenus) {
        // A status of 0 is a new request, 1 a request that was closed without an answer, and 2 a
        // friend.
        server.Write(Link(me, id), Json::Members{{"avatarId", "AVATAR_B"},
                                                 {"name", name},
                                                 {"crown", 4},
                                                 {"status", status},
                                                 {"lastTimeOnline", online}});
        Settle();
    }

    FriendListBoardManager& OpenScreen() {
        Instantiate(FriendListBoardManager::Scene());
        Settle();
        return *FriendListBoardManager::Instance();
    }

    static bool RedDotShown() { return static_cast<bool>(FindTarget("#RedDot")); }

    std::string me;
};

TEST_F(FriendScreensTest, TheFriendsTabNumbersFriendsAndCountsThoseOnline) {
    Linked("Ben", "Ben", 2);
    // Cy carries a time in milliseconds instead of an online state, so he is a friend who is not
    // online now.
    Linked("Cy", "Cy", 2, 1.7e12);
    Linked("Dee", "Dee", 0);
    OpenScreen();
    EXPECT_TRUE(Shows("Your friends (1/3)"));
    EXPECT_TRUE(Shows("Online"));
    EXPECT_TRUE(Shows("Ben") && Shows("Cy"));
    EXPECT_FALSE(Shows("Dee"));
    EXPECT_TRUE(Shows("1") && Shows("2"));
    // Dee's open request lights the dot, though she stays off the friends tab.
    EXPECT_TRUE(RedDotShown());

    // A friend's card follows the friend.
    server.Write(Link(me, "Ben") + "/name", "Benjamin");
    Settle();
    EXPECT_TRUE(Shows("Benjamin"));
}

TEST_F(FriendScreensTest, AcceptingTheLastRequestClearsTheMarkers) {
    // Status 1 still counts as an open request, so it has to show in the tab and light the dot.
    Linked("Dee", "Dee", 1);
    OpenScreen();
    Tap("#Requests");
    EXPECT_TRUE(Shows("Dee"));
    EXPECT_TRUE(RedDotShown());
    Tap("ACCEPT");
    EXPECT_FALSE(Shows("Dee"));
    EXPECT_FALSE(RedDotShown());
    EXPECT_EQ(server.Read(Link(me, "Dee") + "/status"), Json(2));
    // Accepting also writes the other side, in Dee's own node, though no phone of hers is running.
    EXPECT_EQ(server.Read(Link("Dee", me) + "/status"), Json(2));
}

TEST_F(FriendScreensTest, SuggestionsLeaveGuestsOutAndRequestsShowGamesTogether) {
    Friends().StoreSuggestData({std::string(data::kGuestUserId), "", "Visitor", 1});
    OpenScreen();
    Tap("#Suggested");
    EXPECT_TRUE(Shows("NO SUGGESTED"));
    EXPECT_FALSE(Shows("Visitor"));

    // Stored twice so that the count becomes two, which is the number the request card spells out.
    Friends().StoreSuggestData({"Eve", "", "Eve", 1});
    Friends().StoreSuggestData({"Eve", "", "Eve", 1});
    Linked("Eve", "Eve", 0);
    Tap("#Requests");
    EXPECT_TRUE(Shows("TWO GAMES PLAYED TOGETHER RECENTLY"));
    // An open request from Eve does not take her off the suggestions.
    Tap("#Suggested");
    EXPECT_TRUE(Shows("Eve"));
}

TEST_F(FriendScreensTest, AnAskedIdIsSentAndTheButtonComesBack) {
    const std::string benId = StartAs(ben, "Ben");
    Use(ana);
    OpenScreen();
    // The tap puts the focus on the field; the typed text goes to whatever has it.
    Tap("#Id");
    Input::Instance().Type(benId);
    Tap("#Send");
    Settle();
    EXPECT_TRUE(Shows("Request Sent!"));
    EXPECT_EQ(server.Read(Link(benId, me) + "/status"), Json(0));
    Tap("#Id");
    Input::Instance().Type("no/such");
    Tap("#Send");
    EXPECT_TRUE(Shows("Wrong ID!"));
    // After a refusal the button must work again, or one mistyped id would block all further
    // requests from this screen.
    EXPECT_TRUE(FindTarget("#Send")->Require<Button>().interactable);
}

TEST_F(FriendScreensTest, TheRequestPopupTakesOneAtATimeAndClosingKeepsTheRequest) {
    auto& popup = Instantiate(FriendInvitePopup::Recipe()).Require<FriendInvitePopup>();
    // The popup shows one request, and this callback lets it go on to the next in the queue.
    // Closing Dee's sets her status to 1 and takes her out of the queue, so Eve comes to the
    // front; NO then deletes Eve's record, and the empty queue ends the chain.
    popup.checkAgain = [&] {
        if (!Friends().QueuePendingFriendDatas().empty()) popup.Show(Friends().QueuePendingFriendDatas().front());
    };
    Linked("Dee", "Dee", 0);
    Linked("Eve", "Eve", 0);
    ASSERT_EQ(Friends().QueuePendingFriendDatas().size(), 2u);
    popup.Show(Friends().QueuePendingFriendDatas().front());
    Settle();
    EXPECT_TRUE(Shows("Dee"));
    Tap("#Close");
    EXPECT_EQ(server.Read(Link(me, "Dee") + "/status"), Json(1));
    EXPECT_TRUE(Shows("Eve"));
    Tap("NO");
    EXPECT_EQ(server.Read(Link(me, "Eve")), Json());
    EXPECT_TRUE(Friends().QueuePendingFriendDatas().empty());
    // Closed without an answer, it still counts as open.
    ASSERT_TRUE(LinkTo("Dee"));
    EXPECT_EQ(LinkTo("Dee")->status, FriendStatus::PENDING);
}

}  // namespace
}  // namespace game::social
