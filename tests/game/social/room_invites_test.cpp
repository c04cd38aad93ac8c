/*
 * Checks how an invite to a room travels from Ben's phone, through inviteData on the server, to a
 * popup on Ana's home screen, and when a repeated one is held back. The setup makes the two
 * friends first and leaves Ana as the current phone with her home bar wired, since that is where
 * the invites appear. A last test opens the invite board as a guest.
 */
#include "friends.h"
#include "game/frontend/home/social_entries.h"
#include "game/social/invite_list_board_manager.h"

namespace game::social {
namespace {

using data::Shows;

class RoomInvitesTest : public FriendsTest {
protected:
    void SetUp() override {
        anaId = StartAs(ana, "Ana");
        benId = StartAs(ben, "Ben");
        // Friendship comes first, because an invite from someone who is no friend is not stored.
        // Ana answers, so hers is the phone that the home bar is created on.
        MakeFriends(ben, ana, anaId);
        // Ana is at her home screen.
        Instantiate({"home/top_bar", [](Object& bar) { SocialEntries::Wire(bar, bar); }});
        Settle();
    }

    // Sends from Ben's phone and returns with Ana's current, so that the caller's taps and text
    // checks apply to her screen.
    void BenInvites(const std::string& roomCode, const std::string& sessionId = "") {
        Use(ben);
        Friends().InviteToRoom(anaId, {.ipAddress = "10.0.0.7",
                                       .port = 7777,
                                       .avatarId = "AVATAR_C",
                                       .hostName = "Ben",
                                       .roomName = "Den " + roomCode,
                                       .roomCode = roomCode,
                                       .sessionId = sessionId});
        Settle();
        Use(ana);
        Settle();
    }

    std::string anaId;
    std::string benId;
};

TEST_F(RoomInvitesTest, AnInviteShowsOnceForEachRoomAndIsUsedUpWhenAnswered) {
    BenInvites("ABCDEF");
    EXPECT_TRUE(Shows("JOIN ME!"));
    EXPECT_TRUE(Shows("Den ABCDEF"));
    Tap("LATER");
    EXPECT_FALSE(Shows("JOIN ME!"));
    // Even LATER counts as an answer: the invite is removed from the server, not just from the
    // screen.
    EXPECT_EQ(server.Read("inviteData/" + anaId), Json());

    BenInvites("ABCDEF");
    // The room was already shown once, so a new invite to the same code brings up nothing.
    EXPECT_FALSE(Shows("JOIN ME!"));
    // Rooms without a game session all have an empty session id, and are still told apart.
    BenInvites("BCDEFG");
    EXPECT_TRUE(Shows("Den BCDEFG"));
    Tap("LATER");
    BenInvites("CDEFGH", "session-1");
    EXPECT_TRUE(Shows("Den CDEFGH"));
    Tap("LATER");
    // A new room code, but the same game session as the invite before, so it counts as the same
    // room.
    BenInvites("DEFGHI", "session-1");
    EXPECT_FALSE(Shows("JOIN ME!"));
}

TEST_F(RoomInvitesTest, AGuestIsAskedToSignInBeforeInviting) {
    Authentication().SignOut(false);
    Settle();
    Instantiate(InviteListBoardManager::Scene());
    Settle();
    EXPECT_TRUE(Shows(InviteListBoardManager::msg_no_login));
    // Ben is a friend of the account that just signed out, so his name would show here if its list
    // were still in use. The visible texts are printed on failure.
    EXPECT_FALSE(Shows("Ben")) << testing::PrintToString(VisibleTexts());
}

}  // namespace
}  // namespace game::social
