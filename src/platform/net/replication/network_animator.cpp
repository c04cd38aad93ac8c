/*
 * Applies an animator parameter locally and, on the controlling device, passes it on. A server
 * sends RpcSet directly; an owner's client sends CmdSet, which runs Relay on the server and from
 * there RpcSet.
 */
#include "platform/net/replication/network_animator.h"

namespace platform::net {

void NetworkAnimator::Set(Kind kind, std::string_view name, float value) {
    const std::string parameter(name);
    // Applied before the authority check, so the local animator changes without waiting for the
    // network.
    Apply(static_cast<std::uint8_t>(kind), parameter, value);
    if (!Controls()) return;
    if (IsServer()) {
        RpcSet(static_cast<std::uint8_t>(kind), parameter, value);
    } else {
        CmdSet(static_cast<std::uint8_t>(kind), parameter, value);
    }
}

void NetworkAnimator::Apply(std::uint8_t kind, const std::string& name, float value) const {
    if (!animator) return;
    switch (static_cast<Kind>(kind)) {
        case Kind::Bool:
            return animator->SetBool(name, value != 0);
        case Kind::Float:
            return animator->SetFloat(name, value);
        case Kind::Trigger:
            return animator->SetTrigger(name);
    }
    // Each known kind returns above; `kind` arrives as a plain byte and may match none.
    Log::Warning("An animator of \"{}\" was sent a parameter of an unknown kind {}", Self().name, kind);
}

// What the owner's client has set, on the server.
void NetworkAnimator::Relay(std::uint8_t kind, const std::string& name, float value) {
    Apply(kind, name, value);
    RpcSet(kind, name, value);
}

}  // namespace platform::net
