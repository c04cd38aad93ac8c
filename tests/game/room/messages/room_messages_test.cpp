/*
 * Pins the bytes that room messages are packed into, as hex dumps, so that a changed field order
 * or encoding shows up.
 */
#include "game/room/messages/room_messages.h"

#include <gtest/gtest.h>

namespace game::room {
namespace {

template <class T>
std::string Body(const T& message) {
    return HexDump(ByteView(Pack(message)).subspan(2));
}

TEST(RoomMessages, KeepTheirBytes) {
    EXPECT_EQ(HexDump(Pack(TestMessage{})), "7E-EE-01");
    EXPECT_EQ(Body(StartGameMessage{}), "01-00-01-00");
    // A string carries its length plus one, low byte first: "A" is 02-00-41 and "" is 01-00. The
    // number 300 is F1-3C, 240 + 60.
    EXPECT_EQ(Body(StartGameMessage{{{300, "A", "", true, false}}, {{"G"}}, RoomType::SELECT_GAME}),
              "01-02-01-F1-3C-02-00-41-01-00-01-00-02-02-00-47-02");
    EXPECT_EQ(Body(ChattingMessage{ChattingMessage::kEmoji, "", 3, 5}), "01-02-01-00-06-05");
    EXPECT_EQ(Body(NotificationMessage{NotificationType::PLAYER_DIE, "B"}), "01-04-02-00-42");
    EXPECT_EQ(Body(MyCustomMessage{"a", "b"}), "02-00-61-02-00-62");
    EXPECT_EQ(Body(AddPlayerMessage{"1", ""}), "02-00-31-01-00");
}

}  // namespace
}  // namespace game::room
