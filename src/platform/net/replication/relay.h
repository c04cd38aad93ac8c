// What the device that controls an object does at once and the others replay: a command and a remote call that run
// one body, declared as one member and called like a function.
//
//     Relay<> Punch{this, {"CmdPunch"}, {"RpcPunch"}, &Runner::ThrowPunch};
//     Relay<> Stun{this, {"CmdStun", From::AnyPlayer}, {"RpcStun", Skip::Server}, &Runner::TakeStun};
//
// Called on a client, it runs the body and sends the command, whose handler on the server runs the body and sends the
// remote call. Called on the server, as a host or for what nobody owns, it runs the body and sends the remote call: a
// host never sends itself the command, so its server runs the body once. The command keeps its sender rule and the
// remote call its skip rule, which by default passes by the server and the owner, who have already acted. A body that
// returns false has done nothing, and then nobody is told. A command that `admits` turns away counts as a refusal of
// its sender's (NetworkConnection::Refuse).
#pragma once

#include "platform/net/replication/remote_calls.h"
#include "platform/net/session/network_connection.h"

namespace platform::net {

struct CommandRule {
    const char* name;
    From from = From::Owner;
};

struct RpcRule {
    const char* name;
    Skip skip = Skip::ServerAndOwner;
};

template <class... Args>
class Relay {
public:
    // What else the server asks of an open command's sender before it runs the body.
    using Admits = std::function<bool(const NetworkConnection& sender, const Args&...)>;

    // `act` is a lambda or a member function, and returns nothing or whether it acted.
    template <class Behaviour, class Body>
    Relay(Behaviour* owner, CommandRule commandRule, RpcRule rpcRule, Body act, Admits admits = {})
        : behaviour(*owner),
          open(commandRule.from == From::AnyPlayer),
          body(Acting(owner, std::move(act))),
          admits(std::move(admits)),
          command(owner, commandRule.name, commandRule.from, [this](const Args&... arguments) { Serve(arguments...); }),
          rpc(owner, rpcRule.name, rpcRule.skip, [this](const Args&... arguments) { body(arguments...); }) {}

    Relay(const Relay&) = delete;

    // On the device that controls the object: the owner's, or the server for what nobody owns. An open relay may be
    // called on any device, for what it has seen. True when it acted.
    bool operator()(const Args&... arguments) const {
        if (!open && !ControlledHere()) {
            Log::Warning("{} was not relayed: this device does not control its object", command.Name());
            return false;
        }
        if (!body(arguments...)) return false;
        behaviour.IsServer() ? rpc(arguments...) : command(arguments...);
        return true;
    }

    // Only asks the server, which decides; the body runs here when the remote call arrives, unless it skips this
    // device.
    void Ask(const Args&... arguments) const {
        if (!behaviour.IsServer()) return command(arguments...);
        if (body(arguments...)) rpc(arguments...);
    }

    // Runs the body on this device alone, for what each device judges for itself (a bot's punch, seen on every phone).
    void HereOnly(const Args&... arguments) const { body(arguments...); }

private:
    template <class Behaviour, class Body>
    static std::function<bool(const Args&...)> Acting(Behaviour* self, Body act) {
        return [self, act = std::move(act)](const Args&... arguments) {
            const auto run = [&] {
                if constexpr (std::is_member_function_pointer_v<Body>) {
                    return std::invoke(act, self, arguments...);
                } else {
                    (void)self;
                    return std::invoke(act, arguments...);
                }
            };
            if constexpr (std::is_same_v<decltype(run()), bool>) {
                return run();
            } else {
                run();
                return true;
            }
        };
    }

    bool ControlledHere() const { return behaviour.HasAuthority() || (behaviour.IsServer() && !behaviour.Owner()); }
    void Serve(const Args&... arguments) const {
        if (admits && !admits(behaviour.Sender(), arguments...)) {
            // Counted against the sender, which costs a few lines of log and then its connection.
            behaviour.Sender().Refuse(fmt::format("Command {} was dropped: it may not ask it", command.Name()));
            return;
        }
        if (body(arguments...)) rpc(arguments...);
    }

    const NetworkBehaviour& behaviour;
    bool open;
    std::function<bool(const Args&...)> body;
    Admits admits;
    Command<Args...> command;
    Rpc<Args...> rpc;
};

}  // namespace platform::net
