// The messages between the master server and its phones, room servers and spawners.
#pragma once

#include "game/data/records/game_container.h"
#include "platform/net/codec/message.h"

namespace game::hosting {

BOOST_DEFINE_FIXED_ENUM_CLASS(CallbackStatus, std::uint8_t, Default, Success, Error, Timeout)

// The base of them all, and on its own the empty reply. Status travels after a derived message's fields.
struct Message {
    static constexpr std::string_view kTypeName = "Vantor.Message";
    CallbackStatus Status = CallbackStatus::Default;
};
BOOST_DESCRIBE_STRUCT(Message, (), (Status))

struct PropertiesMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.PropertiesMsg";
    std::string SceneName;
    std::string GameType;
    int MaxPlayers = 0;
    bool IsPublic = false;
    std::string GamePassword;
};
BOOST_DESCRIBE_STRUCT(PropertiesMsg, (Message), (SceneName, GameType, MaxPlayers, IsPublic, GamePassword))

struct LoginMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.LoginMsg";
    std::string AccountName;
    std::string AccountPassword;
};
BOOST_DESCRIBE_STRUCT(LoginMsg, (Message), (AccountName, AccountPassword))

// Only a login of the one account is given an id; every other reply has none, which is not an empty one.
struct LoginResponseMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.LoginResponseMsg";
    std::optional<std::string> UniqueID;
};
BOOST_DESCRIBE_STRUCT(LoginResponseMsg, (Message), (UniqueID))

struct ChatMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.ChatMsg";
    std::int16_t Channel = 0;
    std::string Origin;
    std::string Target;
    std::string Data;
};
BOOST_DESCRIBE_STRUCT(ChatMsg, (Message), (Channel, Origin, Target, Data))

struct JoinChatChannelMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.JoinChatChannelMsg";
    std::int16_t Channel = 0;
    std::string ChannelPassword;
};
BOOST_DESCRIBE_STRUCT(JoinChatChannelMsg, (Message), (Channel, ChannelPassword))

struct LeaveChatChannelMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.LeaveChatChannelMsg";
    std::int16_t Channel = 0;
};
BOOST_DESCRIBE_STRUCT(LeaveChatChannelMsg, (Message), (Channel))

struct RegisterSpawnerMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.RegisterSpawnerMsg";
    std::string UniqueID;
    int MaxThreads = 0;
};
BOOST_DESCRIBE_STRUCT(RegisterSpawnerMsg, (Message), (UniqueID, MaxThreads))

// How many room servers a spawner is running.
struct SpawnerStatusMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.SpawnerStatusMsg";
    int CurrentThreads = 0;
};
BOOST_DESCRIBE_STRUCT(SpawnerStatusMsg, (Message), (CurrentThreads))

// A room server lists its room.
struct RegisterGameMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.RegisterGameMsg";
    std::string UniqueID;
    std::string NetworkAddress;
    std::uint16_t NetworkPort = 0;
    std::string SceneName;
    std::string HostName;
    int MaxPlayers = 0;
    int CurrentPlayers = 0;
    std::string RoomName;
    std::string RoomCode;
    std::string Password;
    std::string HostCostumeJson;
    std::string GameString;
    int NumBot = 0;
};
BOOST_DESCRIBE_STRUCT(RegisterGameMsg, (Message),
                      (UniqueID, NetworkAddress, NetworkPort, SceneName, HostName, MaxPlayers, CurrentPlayers, RoomName,
                       RoomCode, Password, HostCostumeJson, GameString, NumBot))

struct GameStatusMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.GameStatusMsg";
    std::string UniqueID;
    int CurrentPlayers = 0;
    std::string hostCostumeJson;
    std::string hostName;
};
BOOST_DESCRIBE_STRUCT(GameStatusMsg, (Message), (UniqueID, CurrentPlayers, hostCostumeJson, hostName))

// The room's series has started, so it leaves the list.
struct GameRoomStartMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.GameRoomStartMsg";
    std::string UniqueID;
};
BOOST_DESCRIBE_STRUCT(GameRoomStartMsg, (Message), (UniqueID))

// Asks for a new room. The reply, of the same type, says where it runs.
struct RequestSpawnStartMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.RequestSpawnStartMsg";
    std::string SceneName;
    std::string HostName;
    std::string UniqueID;
    std::string NetworkAddress;
    std::uint16_t Port = 0;
    std::string Password;
    std::string HostCostumeJson;
    std::string RoomName;
    std::string RoomCode;
    int MaxPlayers = 0;
    std::string GameString;
    bool UsingGamelift = false;
    int NumBot = 0;
};
BOOST_DESCRIBE_STRUCT(RequestSpawnStartMsg, (Message),
                      (SceneName, HostName, UniqueID, NetworkAddress, Port, Password, HostCostumeJson, RoomName,
                       RoomCode, MaxPlayers, GameString, UsingGamelift, NumBot))

struct RequestSpawnStopMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.RequestSpawnStopMsg";
    std::string UniqueID;
};
BOOST_DESCRIBE_STRUCT(RequestSpawnStopMsg, (Message), (UniqueID))

struct KillSpawnMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.KillSpawnMsg";
    std::string UniqueID;
};
BOOST_DESCRIBE_STRUCT(KillSpawnMsg, (Message), (UniqueID))

struct StartMatchMakingMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.StartMatchMakingMsg";
    std::string SceneName;
};
BOOST_DESCRIBE_STRUCT(StartMatchMakingMsg, (Message), (SceneName))

struct StopMatchMakingMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.StopMatchMakingMsg";
};
BOOST_DESCRIBE_STRUCT(StopMatchMakingMsg, (Message), ())

// The request has no array; the reply has the listed rooms.
struct GameListMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.GameListMsg";
    std::optional<std::vector<GameContainer>> gamesArray;

    void Load(const std::vector<GameContainer>& rooms) { gamesArray = rooms; }
};
BOOST_DESCRIBE_STRUCT(GameListMsg, (Message), (gamesArray))

// Asks where a listed room runs. The reply is a ChangeServerMsg.
struct JoinGameMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.JoinGameMsg";
    std::string UniqueID;
};
BOOST_DESCRIBE_STRUCT(JoinGameMsg, (Message), (UniqueID))

struct ChangeServerMsg : Message {
    static constexpr std::string_view kTypeName = "Vantor.ChangeServerMsg";
    static ChangeServerMsg To(const GameContainer& room) {
        return {{}, room.networkAddress, room.networkPort, room.sceneName};
    }

    std::string NetworkAddress;
    std::uint16_t NetworkPort = 0;
    std::string SceneName;
};
BOOST_DESCRIBE_STRUCT(ChangeServerMsg, (Message), (NetworkAddress, NetworkPort, SceneName))

// In a namespace of its own because a room's connection has a message of the same name.
namespace vantor {
struct MyCustomMessage : Message {
    static constexpr std::string_view kTypeName = "Vantor.MyCustomMessage";
};
BOOST_DESCRIBE_STRUCT(MyCustomMessage, (Message), ())
}  // namespace vantor

using MasterMessages =
    MessageSet<Message, PropertiesMsg, LoginMsg, LoginResponseMsg, ChatMsg, JoinChatChannelMsg, LeaveChatChannelMsg,
               RegisterSpawnerMsg, SpawnerStatusMsg, RegisterGameMsg, GameStatusMsg, GameRoomStartMsg,
               RequestSpawnStartMsg, RequestSpawnStopMsg, KillSpawnMsg, StartMatchMakingMsg, StopMatchMakingMsg,
               GameListMsg, JoinGameMsg, ChangeServerMsg, vantor::MyCustomMessage>;
static_assert(MasterMessages::HasDistinctIds(), "two names hash to one id: rename the newer message");

// Those whose bytes never reach a log.
using MessagesWithPasswords =
    MessageSet<PropertiesMsg, LoginMsg, JoinChatChannelMsg, RegisterGameMsg, RequestSpawnStartMsg, GameListMsg>;

}  // namespace game::hosting
