// Carries an object's position and rotation from the device that drives it to all the others, and plays them smoothly.
#pragma once

#include "platform/net/replication/remote_calls.h"
#include "platform/net/smoothing/pose_buffer.h"

namespace platform::net {

// The owner drives an object that has one, and the server the rest; it follows every change of owner. While it is
// disabled (SetEnabled) it neither sends nor moves its object.
class TransformSmoother final : public NetworkBehaviour {
public:
    // States a second while the object moves.
    float sendRate = 30;
    // Seconds of jitter that playback absorbs, at the price of lagging by as much.
    float cushion = 0.07f;
    // A longer step between two states is shown as a jump.
    float snapDistance = 10;
    // The server drives it even when it has an owner.
    bool serverDriven = false;

    bool IsDriver() const;
    // Sends a state at the end of this frame, due or not.
    void ForceSend() { forced = true; }
    // Puts the object there on every device, with no glide. Only the driver can.
    void Teleport(Vec3 position, Quat rotation);

private:
    Command<PoseState> CmdState{this, "CmdState", &TransformSmoother::Relay};
    Rpc<PoseState> RpcOwnerState{this, "RpcOwnerState", Skip::ServerAndOwner, &TransformSmoother::Receive};
    Rpc<PoseState> RpcServerState{this, "RpcServerState", Skip::Server, &TransformSmoother::Receive};

    void OnUpdate() override;
    void OnEndOfFrame() override;
    void OnDisable() override;

    Pose CurrentPose() const { return {Self().Position(), Self().Rotation()}; }
    void Place(const Pose& pose);
    void Send(PoseState::Kind kind);
    void Relay(const PoseState& state);
    void Receive(const PoseState& state);

    PoseBuffer buffer;
    std::optional<Pose> lastSent;
    float sinceSent = 0;
    float movingFor = 0;
    bool resting = true;
    bool forced = false;
};

}  // namespace platform::net
