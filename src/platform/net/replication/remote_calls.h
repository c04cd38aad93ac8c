// Calls across the network. Each is one member that carries its policy and its body, and is called like a function:
//
//     Command<> CmdPunch{this, "CmdPunch", [this] { Punch(); RpcPunch(); }};
//     Command<float> CmdStun{this, "CmdStun", From::AnyPlayer, &Runner::Stun};
//     Rpc<> RpcPunch{this, "RpcPunch", Skip::ServerAndOwner, &Runner::Punch};
//
// A relay pairs the two for what the device that controls an object does and the others replay (relay.h).
//
// They are reliable and keep one order across objects. Even on a host they are queued, never run inside the call. One
// that may not be made here is dropped with a log line. Arguments are whatever codec.h can write, Refs included.
#pragma once

#include <tuple>
#include <variant>

#include "platform/engine/log.h"
#include "platform/net/replication/network_behaviour.h"

namespace platform::net {

// Who may send a command.
enum class From { Owner, AnyPlayer };

// Which clients a remote call leaves out. `Server` is a host's own client; a headless server never runs the body.
enum class Skip { Nobody, Server, Owner, ServerAndOwner, AllButOwner };

class RemoteCall {
public:
    RemoteCall(const RemoteCall&) = delete;

    std::string_view Name() const { return name; }
    // Its arguments' types.
    std::string_view Signature() const { return signature; }
    bool IsCommand() const { return std::holds_alternative<From>(policy); }

    // Runs the call that `reader` holds: a command when there is a sender, else a remote call.
    static void Dispatch(Reader& reader, NetworkConnection* sender);

protected:
    using Receiver = std::function<void(Reader&)>;
    using Arguments = std::function<void(Writer&)>;

    RemoteCall(NetworkBehaviour& behaviour, std::string_view name, std::variant<From, Skip> policy, Receiver receiver,
               std::string_view signature);

    template <class... Args>
    static std::string_view SignatureOf() {
        static const std::string signature = [] {
            std::string types;
            ((types += census::FullName(typeid(Args)), types += ';'), ...);
            return types;
        }();
        return signature;
    }

    void Send(const Arguments& arguments) const;

    template <class... Args, class Behaviour, class Body>
    static Receiver Receiving(Behaviour* behaviour, std::string_view name, Body body) {
        return [=](Reader& reader) {
            std::tuple<Args...> arguments{reader.Read<Args>()...};
            reader.ExpectEnd();
            Guard(name, [&] {
                if constexpr (std::is_member_function_pointer_v<Body>) {
                    std::apply(std::bind_front(body, behaviour), std::move(arguments));
                } else {
                    std::apply(body, std::move(arguments));
                }
            });
        };
    }

private:
    std::optional<Bytes> PackCall(const Arguments& arguments) const;
    void SendCommand(From from, const Arguments& arguments) const;
    void SendRpc(Skip skip, const Arguments& arguments) const;
    bool Accepts(NetworkConnection* sender) const;

    NetworkBehaviour& behaviour;
    std::string_view name;
    std::variant<From, Skip> policy;
    Receiver receiver;
    std::string_view signature;
    std::size_t index;
};

template <class Policy, class... Args>
class CallWith final : RemoteCall {
public:
    using RemoteCall::Name;

    // `body` is a lambda or a member function.
    template <class Behaviour, class Body>
    CallWith(Behaviour* behaviour, const char* name, Policy policy, Body body)
        : RemoteCall(*behaviour, name, policy, Receiving<Args...>(behaviour, name, std::move(body)),
                     SignatureOf<Args...>()) {}

    template <class Behaviour, class Body>
    CallWith(Behaviour* behaviour, const char* name, Body body)
        : CallWith(behaviour, name, Policy{}, std::move(body)) {}

    void operator()(const Args&... arguments) const {
        Send([&](Writer& writer) { writer.Write(arguments...); });
    }
};

// From a client to the server. The body can ask for Sender().
template <class... Args>
using Command = CallWith<From, Args...>;

// From the server to the clients that have loaded the scene.
template <class... Args>
using Rpc = CallWith<Skip, Args...>;

}  // namespace platform::net
