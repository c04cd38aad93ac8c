// The game's messages on a room's connection, and the records that travel in them and in calls.
#pragma once

#include "game/core/match/match_messages.h"
#include "game/prelude.h"
#include "platform/net/session/layer_messages.h"

namespace game::room {

BOOST_DEFINE_ENUM_CLASS(RoomType, RANDOM_GAME, SELECT_GAME)
BOOST_DEFINE_ENUM_CLASS(BotChatAction, MESSAGE, EMOJI, ANIM)

struct PlayerWaitingInfoData {
    std::uint32_t uniqId = 0;
    std::string playerName;
    std::string avatarId;
    bool isReady = false;
    bool isBot = false;
};
BOOST_DESCRIBE_STRUCT(PlayerWaitingInfoData, (), (uniqId, playerName, avatarId, isReady, isBot))

// From the room's host it asks for the series; from the server it announces it.
struct StartGameMessage {
    static constexpr std::string_view kTypeName = "StartGameMessage";
    std::vector<PlayerWaitingInfoData> playerWaitingDatas;
    std::optional<std::vector<std::string>> listGameScene;
    RoomType roomType = RoomType::RANDOM_GAME;
};
BOOST_DESCRIBE_STRUCT(StartGameMessage, (), (playerWaitingDatas, listGameScene, roomType))

struct UpdateListPlayerWaitingMessage {
    static constexpr std::string_view kTypeName = "UpdateListPlayerWaitingMessage";
    std::vector<PlayerWaitingInfoData> playerWaitingDatas;
};
BOOST_DESCRIBE_STRUCT(UpdateListPlayerWaitingMessage, (), (playerWaitingDatas))

// An id of 0 is a connection that never got a player.
struct PlayerQuitWhenWaitingMessage {
    static constexpr std::string_view kTypeName = "PlayerQuitWhenWaitingMessage";
    std::uint32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerQuitWhenWaitingMessage, (), (id))

struct BotReadyMessage {
    static constexpr std::string_view kTypeName = "BotReadyMessage";
    std::uint32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(BotReadyMessage, (), (id))

// A client reports a participant that it finds missing.
struct ClientErrorMessage {
    static constexpr std::string_view kTypeName = "ClientErrorMessage";
    std::uint32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(ClientErrorMessage, (), (id))

struct OnReceivePrepareMessage {
    static constexpr std::string_view kTypeName = "OnReceivePrepareMessage";
};
BOOST_DESCRIBE_STRUCT(OnReceivePrepareMessage, (), ())

struct BotChatActionMessage {
    static constexpr std::string_view kTypeName = "BotChatActionMessage";
    int index = 0;
    BotChatAction action = BotChatAction::MESSAGE;
};
BOOST_DESCRIBE_STRUCT(BotChatActionMessage, (), (index, action))

struct ChattingMessage {
    static constexpr std::string_view kTypeName = "Quillon_Chatting.ChattingMessage";
    static constexpr int kText = 0;
    static constexpr int kEmoji = 1;
    int Type = kText;
    std::string Content;
    int EmojiId = 0;
    std::uint32_t Uid = 0;
};
BOOST_DESCRIBE_STRUCT(ChattingMessage, (), (Type, Content, EmojiId, Uid))

struct TestMessage {
    static constexpr std::string_view kTypeName = "TestMessage";
};
BOOST_DESCRIBE_STRUCT(TestMessage, (), ())

struct MyCustomMessage {
    static constexpr std::string_view kTypeName = "MyCustomMessage";
    static constexpr bool kPlain = true;
    std::string playerName;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(MyCustomMessage, (), (playerName, message))

struct EndGameMessage {
    static constexpr std::string_view kTypeName = "QuillonDebug.DebugInGame+EndGameMessage";
};
BOOST_DESCRIBE_STRUCT(EndGameMessage, (), ())

struct AddBotMessage {
    static constexpr std::string_view kTypeName = "QuillonDebug.DebugRoomScene+AddBotMessage";
};
BOOST_DESCRIBE_STRUCT(AddBotMessage, (), ())

// Everything on a room's connection, the match's own messages among them. Its Checksum() is a part of the room
// manager's protocolChecksum.
using RoomMessages = LayerMessages::With<StartGameMessage, UpdateListPlayerWaitingMessage, PlayerQuitWhenWaitingMessage,
                                         BotReadyMessage, ClientErrorMessage, OnPauseResumeMessage,
                                         OnReceivePrepareMessage, NotificationMessage, BotChatActionMessage,
                                         ChattingMessage, TestMessage, MyCustomMessage, EndGameMessage, AddBotMessage>;
static_assert(RoomMessages::HasDistinctIds(), "two names hash to one id: rename the newer message");

}  // namespace game::room
