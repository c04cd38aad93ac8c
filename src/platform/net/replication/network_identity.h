// What makes an object the same one on the server and on every client.
#pragma once

#include "platform/engine/template.h"
#include "platform/net/codec/codec.h"

namespace platform::net {

class NetworkBehaviour;
class NetworkConnection;

// Never 0, and never from 100 to 299, which the game keeps for its bots.
using NetId = std::uint32_t;

// Teaches this device to make `recipe` when its server spawns one, and returns the template that the server must
// instantiate. Call it where every device passes first, as in a scene's wiring:
//     spawner.bomb = Spawnable("Bomb", {"bomb/bomb", WireBomb});
Template Spawnable(std::string name, Template recipe);

// A spawnable gets one at its root, for the behaviours at any depth. In a scene, each object with a behaviour gets its
// own; add one by hand to an object that only needs to be named in calls, or to set `transferable`. Such a scene object
// is spawned by the server when the scene has loaded, and is inactive on a client until then.
class NetworkIdentity final : public Component {
public:
    // Whether players may ask for authority over it.
    bool transferable = false;

    // 0 until it is spawned.
    NetId Id() const { return id; }
    bool IsServer() const { return onServer; }
    bool IsClient() const { return onClient; }
    // This device's client owns it. What the server drives, such as a bot, has no owner.
    bool HasAuthority() const { return owned; }
    bool IsLocalPlayer() const { return localPlayer; }

    // The rest is for the server. The owner is absent for what the server drives.
    const Ref<NetworkConnection>& Owner() const { return owner; }
    void AssignClientAuthority(NetworkConnection& connection);
    void RemoveClientAuthority();
    // Answers a player's request: false, with a log line, unless it is transferable.
    bool TransferAuthority(NetworkConnection& asker);

private:
    friend class NetworkBehaviour;
    friend class NetworkClient;
    friend class NetworkServer;
    friend class RemoteCall;
    friend class Replication;
    friend class SyncedField;

    void OnEnable() override { RunDueHooks(); }
    void OnDestroy() override;

    void SetOwner(const Ref<NetworkConnection>& connection);
    void Bind(NetId newId);
    // Runs the start hooks and those of a change of owner that are due. They wait while the object is inactive.
    void RunDueHooks();
    void Stop();
    void LeaveSession();
    void Notify(void (NetworkBehaviour::*hook)());
    NetworkBehaviour& BehaviourAt(std::size_t index) const;

    enum class Fields { All, Changed };
    Bytes WriteFields(Fields which) const;
    void ReadFields(ByteView bytes);
    void ClearChanges();

    std::uint32_t templateId = 0;
    std::uint32_t sceneId = 0;
    bool heldBack = false;  // a client's scene object that is shown when it is spawned

    NetId id = 0;
    std::vector<Ref<NetworkBehaviour>> behaviours;
    Ref<NetworkConnection> owner;
    bool onServer = false;
    bool onClient = false;
    bool owned = false;
    bool localPlayer = false;
    bool changed = false;
    bool reachedClient = false;  // its spawn has arrived, which on a host is later than the spawn itself

    struct {
        bool server = false, client = false, authority = false, localPlayer = false;
    } started;
};

// The spawned object with that id on this device.
Ref<NetworkIdentity> FindSpawned(NetId id);
// 0 for an object that is absent or not spawned.
NetId NetIdOf(const Ref<Object>& object);

// A Ref to a spawned object, or to a component on one, travels as its id. It arrives absent when the object is gone.
template <class T>
void Encode(Writer& writer, const Ref<T>& ref) {
    if constexpr (std::same_as<T, Object>) {
        writer.Write(NetIdOf(ref));
    } else {
        writer.Write(ref ? NetIdOf(ref->Self()) : NetId{0});
    }
}

template <class T>
void Decode(Reader& reader, Ref<T>& ref) {
    const Ref<NetworkIdentity> found = FindSpawned(reader.Read<NetId>());
    if constexpr (std::same_as<T, Object>) {
        ref = found ? &found->Self() : nullptr;
    } else {
        ref = found ? found->GetComponent<T>() : nullptr;
    }
}

}  // namespace platform::net
