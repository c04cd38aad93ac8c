/*
 * Registers a behaviour's calls, packs the outgoing ones and runs those that arrive. Send picks
 * SendCommand or SendRpc by the policy's type, and both use PackCall to write a header with the
 * arguments behind it. Dispatch reads that header, finds the object, the behaviour and the call,
 * and lets Accepts decide before the receiver reads the arguments. A call travels as its place in
 * its behaviour's list, so both ends must declare the calls in the same order.
 */
#include "platform/net/replication/remote_calls.h"

#include "platform/net/net.h"

namespace platform::net {
namespace {

// With ServerAndOwner, a host's own client and the owner are passed by and a third client hears
// the call. When nobody owns the object isOwner is false for each client, so AllButOwner then
// skips them all.
bool Skips(Skip skip, bool isServer, bool isOwner) {
    switch (skip) {
        case Skip::Nobody:
            return false;
        case Skip::Server:
            return isServer;
        case Skip::Owner:
            return isOwner;
        case Skip::ServerAndOwner:
            return isServer || isOwner;
        case Skip::AllButOwner:
            return !isOwner;
    }
    return false;
}

}  // namespace

RemoteCall::RemoteCall(NetworkBehaviour& behaviour, std::string_view name, std::variant<From, Skip> policy,
                       Receiver receiver, std::string_view signature)
    : behaviour(behaviour),
      name(name),
      policy(policy),
      receiver(std::move(receiver)),
      signature(signature),
      index(behaviour.calls.size()) {
    // The index was read before this push, so the third call made finds a size of 2 and becomes
    // number 2.
    behaviour.calls.push_back(this);
}

void RemoteCall::Send(const Arguments& arguments) const {
    if (const From* from = std::get_if<From>(&policy)) {
        SendCommand(*from, arguments);
    } else {
        SendRpc(std::get<Skip>(policy), arguments);
    }
}

void RemoteCall::SendCommand(From from, const Arguments& arguments) const {
    if (!NetworkClient::Active()) {
        Log::Warning("Command {} was not sent: no client is running", name);
    } else if (behaviour.GetNetId() == 0) {
        Log::Warning("Command {} was not sent: its object is not spawned", name);
    } else if (from == From::Owner && !behaviour.HasAuthority()) {
        Log::Warning("Command {} was not sent: this client does not own its object", name);
    } else if (const auto packet = PackCall(arguments)) {
        NetworkClient::Instance().SendPacket(*packet);
    }
}

void RemoteCall::SendRpc(Skip skip, const Arguments& arguments) const {
    if (!behaviour.IsServer() || behaviour.GetNetId() == 0) {
        Log::Warning("RPC {} was not sent: no server here has spawned its object", name);
        return;
    }
    const NetworkConnection* owner = behaviour.Owner().Get();
    auto audience = NetworkServer::Instance().ReadyConnections(
        [=](const NetworkConnection& client) { return !Skips(skip, client.IsLocal(), &client == owner); });
    // The arguments are not even written when nobody would hear them; otherwise they are packed
    // once and each client gets the same bytes.
    if (audience.empty()) return;
    if (const auto packet = PackCall(arguments)) {
        for (const auto& client : audience) client->SendPacket(*packet);
    }
}

std::optional<Bytes> RemoteCall::PackCall(const Arguments& arguments) const {
    try {
        Writer writer{Pack(wire::Call{.id = behaviour.GetNetId(),
                                      .behaviour = behaviour.indexInObject,
                                      .call = static_cast<std::uint8_t>(index)})};
        arguments(writer);
        return std::move(writer.bytes);
    } catch (const CodecError& error) {
        // An argument that cannot be encoded costs this one call, and the exception does not reach
        // the code that made it.
        Log::Error("{} was not sent: {}", name, error.what());
        return std::nullopt;
    }
}

bool RemoteCall::Accepts(NetworkConnection* sender) const {
    const From* from = std::get_if<From>(&policy);
    // A call in the wrong direction throws, while a command from a player who is not the owner is
    // only refused, since the object may have changed hands while it travelled.
    if (from && !sender) throw CodecError(fmt::format("Command {} called on client.", name));
    if (!from && sender) throw CodecError(fmt::format("RPC {} called on server.", name));
    if (!from || *from == From::AnyPlayer || behaviour.Owner() == sender) return true;
    sender->Refuse(fmt::format("Command {} was dropped: it does not own its object", name));
    return false;
}

void RemoteCall::Dispatch(Reader& reader, NetworkConnection* sender) {
    const auto header = reader.Read<wire::Call>();
    const Ref<NetworkIdentity> identity = FindSpawned(header.id);
    // A host has the object before its spawn arrives, but must hear no more than any other client.
    if (!identity || (!sender && !identity->reachedClient)) {
        // It may have just gone.
        const std::string why = fmt::format("A call was dropped: there is no object {}", header.id);
        sender ? sender->Overlook(why) : Log::Info("{}", why);
        return;
    }
    const auto& calls = identity->BehaviourAt(header.behaviour).calls;
    // The number comes from the network, so it is checked before it indexes the list.
    if (header.call >= calls.size()) throw CodecError("no such call");
    if (const RemoteCall& call = *calls[header.call]; call.Accepts(sender)) call.receiver(reader);
}

}  // namespace platform::net
