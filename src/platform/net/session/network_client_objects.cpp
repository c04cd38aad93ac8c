// A client's copies of the server's objects. On a host they are the server's own, and only the hooks are left to run.
#include "platform/net/replication/replication.h"
#include "platform/net/session/network_client.h"

namespace platform::net {
namespace {

// Keeps a decoding failure to the one object: it is logged, and the rest of the batch goes on.
template <class F>
void ReadOrLog(const NetworkIdentity& identity, F read) {
    try {
        read();
    } catch (const CodecError& error) {
        Log::Error("The fields of \"{}\" cannot be read: {}", identity.Self().name, error.what());
    }
}

}  // namespace

// The objects of one batch can name each other in their fields and find each other in their start hooks.
void NetworkClient::OnSpawn(const wire::Spawn& last) {
    // Nothing is made until a spawn without `more` closes the batch.
    arriving.push_back(last);
    if (last.more) return;

    // Three passes over the batch: all objects are made, then all fields are read, then the hooks
    // run. Merging them would let a field or a hook look for an object that is not there yet.
    std::vector<std::pair<Ref<NetworkIdentity>, Bytes>> batch;
    for (wire::Spawn& spawn : std::exchange(arriving, {})) {
        // Asked again before each spawn; once the session is over, the rest of the batch is given
        // up.
        if (!IsConnected()) return;
        Guard("a spawn", [&] { batch.emplace_back(Materialise(spawn), std::move(spawn.fields)); });
    }
    for (const auto& [identity, fields] : batch) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer misreads a captured structured binding
        if (identity) ReadOrLog(*identity, [&] { identity->ReadFields(fields); });
    }
    for (const auto& [identity, fields] : batch) {
        if (!identity) continue;
        identity->reachedClient = true;
        identity->RunDueHooks();
    }
}

// Looks for the object by its id, then among the scene's objects, then makes it from a template.
// One found by id, as on a host, keeps its pose. Returns null when all three fail, and OnSpawn
// skips that entry.
Ref<NetworkIdentity> NetworkClient::Materialise(const wire::Spawn& spawn) {
    const Replication& books = Replication::Instance();
    const Quat rotation = glm::normalize(spawn.rotation);
    Ref<NetworkIdentity> identity = FindSpawned(spawn.role.id);

    if (!identity && spawn.sceneId != 0 && (identity = books.FindSceneObject(spawn.sceneId))) {
        identity->Self().SetLocalPosition(spawn.position);
        identity->Self().SetLocalRotation(rotation);
        identity->Self().SetLocalScale(spawn.scale);
        // Shown only after it has been placed, so it does not appear in its old pose.
        if (std::exchange(identity->heldBack, false)) identity->Show();
    } else if (const Template* recipe = identity ? nullptr : books.FindTemplate(spawn.templateId)) {
        Object& object = Instantiate(*recipe, {.position = spawn.position, .rotation = rotation});
        object.SetLocalScale(spawn.scale);
        identity = object.Require<NetworkIdentity>();
    }
    // Zero is the id of an identity that is not bound, so no spawn can carry it.
    if (!identity || spawn.role.id == 0) {
        Log::Error("Cannot spawn object {}: this device has no such {}", spawn.role.id,
                   spawn.sceneId != 0 ? "scene object" : "Spawnable");
        return nullptr;
    }

    // One that was found by its id is bound already.
    if (identity->id == 0) identity->Bind(spawn.role.id);
    ApplyRole(*identity, spawn.role);
    return identity;
}

void NetworkClient::ApplyRole(NetworkIdentity& identity, const wire::Role& role) {
    identity.onClient = true;
    identity.owned = role.owned;
    identity.localPlayer = role.localPlayer;
    if (role.localPlayer) {
        localPlayer = identity;
    } else if (localPlayer == &identity) {
        localPlayer = nullptr;
    }
}

void NetworkClient::OnRole(const wire::Role& role) {
    const Ref<NetworkIdentity> identity = FindSpawned(role.id);
    if (!identity) return;
    // On a host the flags stay as they are on the shared object, and only the hooks are left to
    // run.
    if (!local) ApplyRole(*identity, role);
    identity->reachedClient = true;
    identity->RunDueHooks();
}

void NetworkClient::OnUpdate(const wire::Update& update) {
    // An update for an unknown id is passed over without a log line, as are a role and a despawn.
    const Ref<NetworkIdentity> identity = FindSpawned(update.id);
    if (identity) ReadOrLog(*identity, [&] { identity->ReadFields(update.fields); });
}

void NetworkClient::OnDespawn(const wire::Despawn& despawn) {
    const Ref<NetworkIdentity> identity = FindSpawned(despawn.id);
    if (!identity) return;
    // Stopped while the object still exists, and destroyed after that.
    identity->Stop();
    identity->Self().Destroy();
}

}  // namespace platform::net
