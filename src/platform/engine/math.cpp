/*
 * Does the arithmetic for directions, rotations and colours, and keeps no state between calls. A
 * vector too short to have a direction becomes zero in Direction, and the functions that normalise
 * through it test for that zero or let it drop out. Euler and EulerAngles share one order of
 * turns, so the second undoes the first. Both Angle functions use atan2, which stays accurate near
 * 0 and 180 degrees, where acos loses digits.
 */
#include "platform/engine/math.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace platform::engine {
namespace {

constexpr float kTiny = 1e-5f;

template <class V>
V Direction(V vector) {
    const float length = glm::length(vector);
    // A NaN length fails this comparison too, and gives zero.
    return length > kTiny ? vector / length : V(0);
}

// The floor takes off whole turns on either side of zero: 725 becomes 5 and -90 becomes 270.
float WithinTurn(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding turns a hair below zero into a hair below 360.
    return wrapped > 359.9995f ? 0 : wrapped;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is not a hex digit, so "#12G456" ends early and
    // is refused.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // For "#FF800040" the shift leaves FF8000, and the low byte 0x40 gives an alpha of 64/255,
    // about 0.25.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 0xFF) / 255.f);
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec2 Normalize(Vec2 vector) {
    return Direction(vector);
}

Vec3 Normalize(Vec3 vector) {
    return Direction(vector);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalize(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Lerp(from, to, maxDegrees / angle);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = glm::length(Flat(forward));
    // Pitch comes from how far forward dips, so it lies between -90 and 90 before wrapping: -30
    // comes out as 330.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WithinTurn(degrees.x), WithinTurn(degrees.y), WithinTurn(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalize(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalize(glm::cross(up, forward));
    // Here `up` is zero or parallel to `forward`. A steep `forward` cannot be parallel to kRight,
    // nor a flatter one to kUp, so either way a usable side is left.
    if (right == Vec3(0)) right = std::abs(forward.y) > 0.5f ? kRight : Normalize(glm::cross(kUp, forward));
    right = Normalize(right - forward * glm::dot(right, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

float Angle(Vec3 a, Vec3 b) {
    // Adding 0 turns a dot product of -0 into +0, as atan2(0, -0) would make the angle to a zero
    // vector 180 degrees.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, and dropping the sign of w picks the
    // shorter turn: 270 degrees comes out as 90.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec3 Reflect(Vec3 vector, Vec3 normal) {
    const Vec3 across = Normalize(normal);
    return vector - 2 * glm::dot(vector, across) * across;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 across = Normalize(normal);
    return vector - glm::dot(vector, across) * across;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

}  // namespace platform::engine
