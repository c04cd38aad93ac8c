// What the server spawns, and how it keeps the clients' copies up to date.
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/net/net.h"
#include "platform/net/replication/replication.h"

namespace platform::net {
namespace {

// Object ids leave out 100 to 299: Enlist goes from 99 straight to 300.
constexpr NetId kFirstBotId = 100;
constexpr NetId kLastBotId = 299;

constexpr auto kEveryone = [](const NetworkConnection&) { return true; };
// Leaves out a host's own client, which works on the server's own objects and needs no copy of
// their fields.
constexpr auto kRemote = [](const NetworkConnection& client) { return !client.IsLocal(); };

// Worked out for each client anew, since the same object is owned by one client and foreign to the
// next.
wire::Role RoleOf(const NetworkIdentity& identity, const NetworkConnection& client) {
    return {.id = identity.Id(), .owned = identity.Owner() == &client, .localPlayer = client.Player() == &identity};
}

}  // namespace

Object& NetworkServer::Spawn(const Template& spawnable, const Placement& placement,
                             const Ref<NetworkConnection>& owner) {
    Object& object = Instantiate(spawnable, placement);
    Spawn(object, owner);
    return object;
}

void NetworkServer::Spawn(Object& object, const Ref<NetworkConnection>& owner) {
    if (!RequireServer()) return;
    const Ref<NetworkIdentity> identity = object.GetComponent<NetworkIdentity>();
    // One of these two ids has to tell a client which object to bring up, so an object with
    // neither cannot be spawned.
    if (!identity || (identity->templateId == 0 && identity->sceneId == 0)) {
        throw std::logic_error("\"" + object.name + "\" was not made from a Spawnable");
    }
    // Comes before the check of the id, so spawning an object a second time can still change its
    // owner, though it is not announced again. A null owner leaves the present one in place.
    if (owner) identity->SetOwner(owner);
    if (identity->id != 0) return;
    Enlist(*identity);
    Publish(*identity);
}

void NetworkServer::OnSceneLoaded(const std::string& name) {
    loadedInFrame = Time::Frame();
    auto objects = Scenes::Instance().Find(name)->GetComponentsInChildren<NetworkIdentity>(Search::All);
    std::erase_if(objects, [](const auto& object) { return object->sceneId == 0 || object->id != 0; });
    // Two passes, so that every object of the scene has its id before the first hook runs or the
    // first fields are written; either may refer to another object.
    for (const auto& object : objects) Enlist(*object);
    for (const auto& object : objects) Publish(*object);
    if (const auto local = LocalConnection(); local && local->admitted) ShowObjects(*local);
}

void NetworkServer::Enlist(NetworkIdentity& identity) {
    // The first id given is 1, because 0 marks an object that is not spawned.
    if (++lastId == kFirstBotId) lastId = kLastBotId + 1;
    identity.Bind(lastId);
    identity.onServer = true;
    // A host's client learns its role here, before Publish runs the hooks, so that they can
    // already ask about it.
    if (const Ref<NetworkConnection> local = LocalConnection()) {
        NetworkClient::Instance().ApplyRole(identity, RoleOf(identity, *local));
    }
}

void NetworkServer::Publish(NetworkIdentity& identity) {
    identity.RunDueHooks();
    // A hook may have taken the object down again, and then there is nothing to announce.
    if (identity.id == 0) return;
    // The spawn message carries all fields, so changes noted up to now would only be sent twice.
    identity.ClearChanges();
    for (const auto& client : ReadyConnections(kEveryone)) SendSpawn(identity, *client, false);
}

void NetworkServer::ShowObjects(NetworkConnection& connection) {
    // Only the first call for a connection that is not ready sends anything.
    if (std::exchange(connection.ready, true)) return;
    const auto objects = Replication::Instance().Spawned();
    // `more` is false on the last object alone: three objects go out with true, true, false.
    for (const auto& object : objects) SendSpawn(*object, connection, object != objects.back());
}

void NetworkServer::SendSpawn(const NetworkIdentity& identity, NetworkConnection& connection, bool more) {
    // Holds no pose and no fields, so it can still be sent when writing those fails.
    const wire::Spawn bare{.role = RoleOf(identity, connection),
                           .templateId = identity.templateId,
                           .sceneId = identity.sceneId,
                           .more = more};
    if (connection.IsLocal()) return connection.Send(bare.role);

    const Object& object = identity.Self();
    // An object placed in a scene is sent with its pose relative to its parent, others with their
    // pose in the world.
    const bool local = identity.sceneId != 0;
    try {
        wire::Spawn spawn = bare;
        spawn.position = local ? object.LocalPosition() : object.Position();
        spawn.rotation = local ? object.LocalRotation() : object.Rotation();
        spawn.scale = local ? object.LocalScale() : object.Scale();
        spawn.fields = identity.WriteFields(NetworkIdentity::Fields::All);
        connection.Send(spawn);
    } catch (const CodecError& error) {
        Log::Error("\"{}\" is spawned without its state: {}", object.name, error.what());
        connection.Send(bare);
    }
}

void NetworkServer::SendRole(NetworkIdentity& identity, NetworkConnection& connection) {
    const wire::Role role = RoleOf(identity, connection);
    // The host's client shares this very identity, so its role is set at once and does not wait
    // for a message.
    if (connection.IsLocal()) NetworkClient::Instance().ApplyRole(identity, role);
    if (connection.ready) connection.Send(role);
}

void NetworkServer::SendChanges() {
    if (!active) return;
    for (const auto& [id, identity] : Replication::Instance().spawned) {
        if (!identity || !identity->changed) continue;
        try {
            // Written once for all clients, as an update holds nothing that differs between them.
            const wire::Update update{.id = id, .fields = identity->WriteFields(NetworkIdentity::Fields::Changed)};
            for (const auto& client : ReadyConnections(kRemote)) client->Send(update);
        } catch (const CodecError& error) {
            Log::Error("A change of \"{}\" was not sent: {}", identity->Self().name, error.what());
        }
        // Also done after a failure, or the same change would fail and be logged again on every
        // call.
        identity->ClearChanges();
    }
}

void NetworkServer::Destroy(Object& object) {
    if (!RequireServer()) return;
    if (const auto identity = object.GetComponent<NetworkIdentity>(); identity && identity->id != 0) Despawn(*identity);
    object.Destroy();
}

void NetworkServer::Despawn(NetworkIdentity& identity) {
    // Takes the id before Stop, after which the identity may no longer have it.
    const wire::Despawn despawn{.id = identity.id};
    identity.Stop();
    // A client that is between scenes must hear of it too: it still has the objects that outlive them.
    for (const Ref<NetworkConnection>& client : Connections()) {
        if (client->player == &identity) client->player = nullptr;
        if (!client->IsLocal()) client->Send(despawn);
    }
}

void NetworkServer::SetPlayerForConnection(NetworkConnection& connection, Object& player) {
    NetworkIdentity& identity = player.Require<NetworkIdentity>();
    // The connection's player changes before Spawn, so that the role inside the spawn message
    // already names the new one.
    const Ref<NetworkIdentity> former = std::exchange(connection.player, identity);
    if (former && former != &identity) SendRole(*former, connection);
    const bool existed = identity.id != 0;
    Spawn(player, connection);
    // Spawn announces only new objects, so one that was there before needs its role sent
    // separately.
    if (existed) SendRole(identity, connection);
}

void NetworkServer::DestroyOwnedObjects(const NetworkConnection& connection) {
    for (const Ref<NetworkIdentity>& object : connection.OwnedObjects()) Destroy(object->Self());
}

}  // namespace platform::net
