// Carries an animator's parameters from the device that controls a networked object to every other.
#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/net/replication/remote_calls.h"

namespace platform::net {

// Beside an Animator, on a networked object. The device that controls the object (its owner's client, or the server
// for what has no owner) sets a parameter here at once and tells the others: a client through the server, which sets
// it too. Elsewhere it is set only here, until the next change comes from the controlling device. A client that
// arrives later sees only the changes made after it.
class NetworkAnimator final : public NetworkBehaviour {
public:
    Ref<Animator> animator;  // on the same object

    void SetBool(std::string_view name, bool value) { Set(Kind::Bool, name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { Set(Kind::Float, name, value); }
    void SetTrigger(std::string_view name) { Set(Kind::Trigger, name, 0); }

    // Its owner's client, or the server when it has no owner.
    bool Controls() const { return HasAuthority() || (IsServer() && !Owner()); }

private:
    enum class Kind : std::uint8_t { Bool, Float, Trigger };

    void OnCreate() override { animator = GetComponent<Animator>(); }

    void Set(Kind kind, std::string_view name, float value);
    void Apply(std::uint8_t kind, const std::string& name, float value) const;
    void Relay(std::uint8_t kind, const std::string& name, float value);

    Command<std::uint8_t, std::string, float> CmdSet{this, "CmdSet", &NetworkAnimator::Relay};
    Rpc<std::uint8_t, std::string, float> RpcSet{this, "RpcSet", Skip::ServerAndOwner, &NetworkAnimator::Apply};
};

}  // namespace platform::net
