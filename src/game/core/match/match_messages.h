// What a match says on the room's connection. The room lists these among its own messages.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

BOOST_DEFINE_ENUM_CLASS(NotificationType, DISSCONNECT, PLAYER_COMPLETE_GAME, PLAYER_DIE)

// From the server to all: a line of news over the match.
struct NotificationMessage {
    static constexpr std::string_view kTypeName = "NotificationMessage";
    NotificationType type = NotificationType::DISSCONNECT;
    std::string playerName;
};
BOOST_DESCRIBE_STRUCT(NotificationMessage, (), (type, playerName))

// From a client: its application was paused or resumed. The server knows the sender, so the id is not read.
struct OnPauseResumeMessage {
    static constexpr std::string_view kTypeName = "OnPauseResumeMessage";
    std::uint32_t uniquePlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(OnPauseResumeMessage, (), (uniquePlayerId))

}  // namespace game::core
