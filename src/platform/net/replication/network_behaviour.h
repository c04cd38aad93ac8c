// The base of a component with commands, remote calls (remote_calls.h) or synchronised fields (synced.h).
#pragma once

#include <source_location>

#include "platform/net/replication/network_identity.h"

namespace platform::net {

class RemoteCall;
class SyncedField;

std::uint32_t BehavioursChecksum(const std::vector<CensusEntry>& census);

// Guards an operation that only a server may run: `if (!RequireServer()) return;`. Elsewhere it logs
// "[Server] function '<signature>' called when server was not active".
[[nodiscard]] bool RequireServer(std::string_view signature = std::source_location::current().function_name());

class NetworkBehaviour : public Component {
public:
    // Every behaviour type that the code adds is in the census, whose calls and fields the protocol's checksum sums up.
    static constexpr bool kCounted = true;

    // All of these are false or 0 until the object is spawned, and so in OnCreate. On a host it is server and client.
    bool IsServer() const { return identity && identity->IsServer(); }
    bool IsClient() const { return identity && identity->IsClient(); }
    bool IsClientOnly() const { return IsClient() && !IsServer(); }
    bool HasAuthority() const { return identity && identity->HasAuthority(); }
    bool IsLocalPlayer() const { return identity && identity->IsLocalPlayer(); }
    NetId GetNetId() const { return identity ? identity->Id() : 0; }

    const Ref<NetworkIdentity>& Identity() const { return identity; }
    // On the server, the connection that owns it.
    Ref<NetworkConnection> Owner() const { return identity ? identity->Owner() : nullptr; }

protected:
    // In this order, after OnCreate and OnEnable. On a client the spawn's fields have been applied by then.
    virtual void OnStartServer() {}
    virtual void OnStartAuthority() {}
    virtual void OnStartClient() {}
    virtual void OnStartLocalPlayer() {}

    virtual void OnStopAuthority() {}
    // It was destroyed, or the session ended.
    virtual void OnStopClient() {}
    virtual void OnStopServer() {}

    // Who sent the command being handled. Throws outside one.
    NetworkConnection& Sender() const;

private:
    friend class NetworkIdentity;
    friend class RemoteCall;
    template <class...>
    friend class Relay;
    friend class SyncedField;
    friend std::uint32_t BehavioursChecksum(const std::vector<CensusEntry>& census);

    Ref<NetworkIdentity> identity;
    std::uint8_t indexInObject = 0;
    std::vector<RemoteCall*> calls;
    std::vector<SyncedField*> fields;
    std::uint64_t changedFields = 0;
};

}  // namespace platform::net
