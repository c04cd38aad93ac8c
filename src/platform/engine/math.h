// Vectors, rotations and colours. Space is left-handed with y up and +z forward, and angles are in degrees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/fwd.h"

namespace platform::engine {

// glm leaves these uninitialised unless they are given braces: write `Vec3 velocity{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// sRGB with straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

// Goes on past both ends, for eases that overshoot.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

// `t` is clamped to [0, 1]. Rotations take the shorter arc.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
float InverseLerp(float from, float to, float value);

// Zero for a vector too short to have a direction.
Vec2 Normalize(Vec2 vector);
Vec3 Normalize(Vec3 vector);
// The vector's shadow on the ground.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
// Bounces off a surface of that normal, which need not have length 1.
Vec3 Reflect(Vec3 vector, Vec3 normal);
// What is left of the vector along a plane of that normal; all of it when the normal is zero.
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Roll about z, then pitch about x, then yaw about y. A positive yaw turns +z toward +x.
Quat Euler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
// Positive when the turn from `from` to `to` is a positive one about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);

}  // namespace platform::engine
