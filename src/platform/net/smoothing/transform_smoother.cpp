/*
 * Samples the object's pose at a frame's end on the device that drives it, and plays received
 * states through a buffer on the others. A driving client sends by CmdState, and Relay on the
 * server passes the state on and takes it too; a driving server sends by RpcServerState. IsDriver
 * is asked anew each frame, so what was kept for the other role is dropped when the driver
 * changes.
 */
#include "platform/net/smoothing/transform_smoother.h"

#include "platform/engine/time.h"
#include "platform/net/session/network_connection.h"

namespace platform::net {
namespace {

// An object at rest is still told now and then, for whoever joined late or had it hidden.
constexpr float kRestInterval = 1;

bool Differ(const Pose& a, const Pose& b) {
    return glm::distance(a.position, b.position) > 0.003f || Angle(a.rotation, b.rotation) > 0.2f;
}

}  // namespace

bool TransformSmoother::IsDriver() const {
    if (GetNetId() == 0) return false;
    return serverDriven ? IsServer() : HasAuthority() || (IsServer() && !Owner());
}

void TransformSmoother::Teleport(Vec3 position, Quat rotation) {
    if (!IsDriver()) {
        Log::Warning("\"{}\" was not teleported: this device does not drive it", Self().name);
        return;
    }
    Place({position, rotation});
    Send(PoseState::Kind::Teleport);
    // Set after Send, which still needs the old value to work out the duration.
    resting = true;
}

void TransformSmoother::OnUpdate() {
    if (IsDriver()) return buffer.Clear();
    if (const auto pose = buffer.Advance(Time::UnscaledDelta(), cushion)) Place(*pose);
}

void TransformSmoother::OnEndOfFrame() {
    if (!IsDriver()) return lastSent.reset();
    const float frame = Time::UnscaledDelta();
    // A new driver has nothing to compare with, so it sends at once, and as a Starting state.
    if (!lastSent) resting = forced = true;
    const bool moved = !lastSent || Differ(CurrentPose(), *lastSent);
    sinceSent += frame;
    if (moved) movingFor += frame;

    // The allowance keeps a frame that comes a little early from halving the rate.
    const bool due = (sinceSent + frame / 4) * sendRate >= 1;
    if (forced || (moved && due) || sinceSent >= kRestInterval) {
        Send(resting ? PoseState::Kind::Starting : PoseState::Kind::Moving);
        resting = !moved;
    } else if (due) {
        resting = true;
    }
}

void TransformSmoother::OnDisable() {
    buffer.Clear();
    lastSent.reset();
}

void TransformSmoother::Place(const Pose& pose) {
    Self().SetPosition(pose.position);
    Self().SetRotation(pose.rotation);
}

void TransformSmoother::Send(PoseState::Kind kind) {
    // After a rest, sinceSent also holds the idle time, so only the frames that moved are counted.
    // One byte caps the result: 0.4 s goes as 255 ms.
    const float seconds = resting ? movingFor : sinceSent;
    lastSent = CurrentPose();
    sinceSent = movingFor = 0;
    forced = false;
    const PoseState state{kind, static_cast<std::uint8_t>(std::min(std::lround(seconds * 1000), 255L)), *lastSent};
    IsServer() ? RpcServerState(state) : CmdState(state);
}

void TransformSmoother::Relay(const PoseState& state) {
    if (serverDriven) return;
    RpcOwnerState(state);
    // RpcOwnerState skips the server, which therefore plays the state from here.
    Receive(state);
}

void TransformSmoother::Receive(const PoseState& state) {
    if (!IsRunning() || IsDriver()) return;
    if (state.kind == PoseState::Kind::Teleport || glm::distance(Position(), state.pose.position) > snapDistance) {
        buffer.Clear();
        Place(state.pose);
    } else {
        buffer.Add(state, CurrentPose());
    }
}

}  // namespace platform::net
