// The networking layer's own messages on a room's connection.
#pragma once

#include "platform/net/codec/message.h"

namespace platform::net {

// A client asks for its player.
struct AddPlayerMessage {
    static constexpr std::string_view kTypeName = "AddPlayerMessage";
    static constexpr bool kPlain = true;
    std::string characterId;
    std::string characterCostumeString;
};
BOOST_DESCRIBE_STRUCT(AddPlayerMessage, (), (characterId, characterCostumeString))

namespace wire {

struct Plain {
    static constexpr bool kPlain = true;
};

// A client's first message, and the only one heard before it is admitted.
struct Hello : Plain {
    static constexpr std::string_view kTypeName = "Net.Hello";
    std::uint32_t checksum = 0;
    std::string credential;
};
BOOST_DESCRIBE_STRUCT(Hello, (), (checksum, credential))

struct Refusal : Plain {
    static constexpr std::string_view kTypeName = "Net.Refusal";
    std::string reason;
};
BOOST_DESCRIBE_STRUCT(Refusal, (), (reason))

// `visit` counts the server's scene changes, so that a Ready that crossed one is not taken for the new scene.
struct Scene : Plain {
    static constexpr std::string_view kTypeName = "Net.Scene";
    std::string name;
    std::uint32_t visit = 0;
};
BOOST_DESCRIBE_STRUCT(Scene, (), (name, visit))

struct Welcome : Plain {
    static constexpr std::string_view kTypeName = "Net.Welcome";
    double serverTime = 0;
    Scene scene;
};
BOOST_DESCRIBE_STRUCT(Welcome, (), (serverTime, scene))

struct Ready : Plain {
    static constexpr std::string_view kTypeName = "Net.Ready";
    std::uint32_t visit = 0;
};
BOOST_DESCRIBE_STRUCT(Ready, (), (visit))

struct Ping : Plain {
    static constexpr std::string_view kTypeName = "Net.Ping";
    double clientTime = 0;
};
BOOST_DESCRIBE_STRUCT(Ping, (), (clientTime))

struct Pong : Plain {
    static constexpr std::string_view kTypeName = "Net.Pong";
    double clientTime = 0;
    double serverTime = 0;
};
BOOST_DESCRIBE_STRUCT(Pong, (), (clientTime, serverTime))

// What an object is to the client that receives this.
struct Role : Plain {
    static constexpr std::string_view kTypeName = "Net.Role";
    std::uint32_t id = 0;
    bool owned = false;
    bool localPlayer = false;
};
BOOST_DESCRIBE_STRUCT(Role, (), (id, owned, localPlayer))

// The pose is local for a scene object and in the world for the rest.
struct Spawn : Plain {
    static constexpr std::string_view kTypeName = "Net.Spawn";
    Role role;
    std::uint32_t templateId = 0;
    std::uint32_t sceneId = 0;
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    Bytes fields;
    bool more = false;  // it starts together with the spawns that follow
};
BOOST_DESCRIBE_STRUCT(Spawn, (), (role, templateId, sceneId, position, rotation, scale, fields, more))

struct Despawn : Plain {
    static constexpr std::string_view kTypeName = "Net.Despawn";
    std::uint32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Despawn, (), (id))

struct Update : Plain {
    static constexpr std::string_view kTypeName = "Net.Update";
    std::uint32_t id = 0;
    Bytes fields;
};
BOOST_DESCRIBE_STRUCT(Update, (), (id, fields))

// A command or a remote call, by its direction. The arguments follow it.
struct Call : Plain {
    static constexpr std::string_view kTypeName = "Net.Call";
    std::uint32_t id = 0;
    std::uint8_t behaviour = 0;
    std::uint8_t call = 0;
};
BOOST_DESCRIBE_STRUCT(Call, (), (id, behaviour, call))

}  // namespace wire

// A game adds its own with LayerMessages::With<...>.
using LayerMessages =
    MessageSet<wire::Hello, wire::Refusal, wire::Welcome, wire::Scene, wire::Ready, wire::Ping, wire::Pong, wire::Role,
               wire::Spawn, wire::Despawn, wire::Update, wire::Call, AddPlayerMessage>;

}  // namespace platform::net
