/*
 * Packs poses into short messages and plays received ones back smoothly. Encode and Decode share a
 * layout whose first byte tells which parts follow and how wide they are. Add places each state on
 * a timeline, behind the last by the milliseconds it carries, and Advance moves a playhead along
 * it and blends the samples on either side. Once the playhead reaches the last sample the buffer
 * empties, and the next Add begins a new timeline.
 */
#include "platform/net/smoothing/pose_buffer.h"

#include <cmath>

namespace platform::net {
namespace {

constexpr std::uint8_t kKindBits = 0b0011;
constexpr std::uint8_t kFarBit = 0b0100;     // the position is three floats
constexpr std::uint8_t kTiltedBit = 0b1000;  // pitch and roll follow the yaw

constexpr float kStepsAUnit = 200;
// The farthest a signed 16-bit step count reaches, about 163.8 units.
constexpr float kNear = 32767 / kStepsAUnit;
constexpr float kStepsADegree = 65536 / 360.f;

// Playback makes up this share of its error each second, within these speeds, and skips what is hopelessly late.
constexpr double kCatchUp = 2;
constexpr double kSlowest = 0.75;
constexpr double kFastest = 2;
constexpr double kLongestLag = 1;
constexpr std::size_t kMostSamples = 256;

std::uint16_t ToSteps(float degrees) {
    // The narrowing wraps whole turns: -90 degrees becomes -16384 and so 49152, which is 270, and
    // 360 becomes 0.
    return static_cast<std::uint16_t>(std::lround(degrees * kStepsADegree));
}

}  // namespace

void Encode(Writer& writer, const PoseState& state) {
    const Vec3 position = state.pose.position;
    const Vec3 angles = EulerAngles(state.pose.rotation);
    // Put as "not all near" so that a NaN counts as far and is never rounded to an integer.
    const bool far = !glm::all(glm::lessThan(glm::abs(position), Vec3(kNear)));
    const bool tilted = ToSteps(angles.x) != 0 || ToSteps(angles.z) != 0;

    const int flags = static_cast<int>(state.kind) | (far ? kFarBit : 0) | (tilted ? kTiltedBit : 0);
    writer.Write(static_cast<std::uint8_t>(flags), state.milliseconds);
    for (int axis = 0; axis < 3; ++axis) {
        far ? writer.Write(position[axis])
            : writer.Write(static_cast<std::int16_t>(std::lround(position[axis] * kStepsAUnit)));
    }
    writer.Write(ToSteps(angles.y));
    if (tilted) writer.Write(ToSteps(angles.x), ToSteps(angles.z));
}

void Decode(Reader& reader, PoseState& state) {
    constexpr float kFarthest = 1e6;
    const auto flags = reader.Read<std::uint8_t>();
    state.kind = static_cast<PoseState::Kind>(flags & kKindBits);
    if (state.kind > PoseState::Kind::Teleport) throw CodecError("no such kind of state");
    state.milliseconds = reader.Read<std::uint8_t>();

    for (int axis = 0; axis < 3; ++axis) {
        const float at = flags & kFarBit ? reader.Read<float>() : reader.Read<std::int16_t>() / kStepsAUnit;
        // Sums and squares of positions must stay finite too.
        state.pose.position[axis] = std::clamp(at, -kFarthest, kFarthest);
    }
    const auto readAngle = [&] { return reader.Read<std::uint16_t>() / kStepsADegree; };
    Vec3 angles{0, readAngle(), 0};
    // Braces evaluate from left to right, which matches the order in which Encode writes pitch and
    // roll.
    if (flags & kTiltedBit) angles = {readAngle(), angles.y, readAngle()};
    state.pose.rotation = Euler(angles);
}

void PoseBuffer::Add(const PoseState& state, const Pose& current) {
    if (samples.empty()) {
        // Starts from the pose the object has now, so that it moves to the first state without a
        // jump.
        samples.push_back({0, current});
        playhead = 0;
        starting = state.kind == PoseState::Kind::Starting;
    }
    if (samples.size() == kMostSamples) samples.pop_front();
    // At least a millisecond, so that times always rise and Advance never divides by zero.
    lastGap = std::max<int>(state.milliseconds, 1) / 1000.0;
    sinceLast = 0;
    samples.push_back({samples.back().time + lastGap, state.pose});
}

std::optional<Pose> PoseBuffer::Advance(float seconds, float cushion) {
    if (samples.empty()) return std::nullopt;
    // Add does not know the cushion, so a start it has noted takes effect here.
    if (std::exchange(starting, false)) playhead = -cushion;

    // The next state is due a gap after the last, and should find a cushion's worth still unplayed.
    const double late = samples.back().time - lastGap + std::min(sinceLast, lastGap) - cushion - playhead;
    // Being 0.1 seconds late plays at 1.2 times the speed; 0.2 early would give 0.6 and is held at
    // 0.75.
    playhead += late > kLongestLag ? late : seconds * std::clamp(1 + late * kCatchUp, kSlowest, kFastest);
    sinceLast += seconds;

    while (samples.size() > 1 && samples[1].time <= playhead) samples.pop_front();
    const Sample from = samples.front();
    if (samples.size() == 1) {
        // The last pose is returned once, and after that nothing until another state comes.
        samples.clear();
        return from.pose;
    }
    const Sample& to = samples[1];
    const auto t = static_cast<float>((playhead - from.time) / (to.time - from.time));
    return Pose{Lerp(from.pose.position, to.pose.position, t), Lerp(from.pose.rotation, to.pose.rotation, t)};
}

}  // namespace platform::net
