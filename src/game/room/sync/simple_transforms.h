// Lighter ways than the smoother to move a networked object, for props and test players.
#pragma once

#include "game/prelude.h"
#include "platform/net/net.h"

namespace game::room {

// The local player reports its position whenever it has moved enough; everybody else walks the object there.
class NetworkSyncTransform final : public NetworkBehaviour {
public:
    float _posLerpRate = 15;  // units a second
    float _posThreshold = 0.1f;

private:
    Command<Vec3> CmdSendPosition{this, "CmdSendPosition", [this](Vec3 position) { _lastPosition = position; }};
    Synced<Vec3> _lastPosition{this};

    void OnPhysicsStep() override;
    void OnUpdate() override;

    // The owner's own record: the server's echo of an older report must not make it report again.
    std::optional<Vec3> reported;
};

// Lets the owner steer the object. It replicates nothing.
class NormalSyncTransform final : public NetworkBehaviour {
public:
    float moveSpeed = 5;  // units a second

private:
    void OnUpdate() override;
};

}  // namespace game::room
