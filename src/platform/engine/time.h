// The current device's time.
#pragma once

#include <cstdint>

#include "platform/engine/clock.h"

namespace platform::engine {

struct Time {
    static constexpr float kPhysicsStep = 0.02f;
    // A longer frame counts as this long, so that a stall does not throw everything across the map.
    static constexpr float kLongestFrame = 1 / 3.f;

    // Scaled seconds of this frame; kPhysicsStep during a physics step.
    static float Delta();
    static float UnscaledDelta();
    // Scaled seconds from the device's start to this frame.
    static double Now();
    // Seconds since the device started, whatever the scale and however long it was paused.
    static double Real();
    static UtcTime Utc();
    static std::uint64_t Frame();

    // Scales frame time, waits, tweens, clips and physics.
    static float Scale();
    static void SetScale(float scale);
};

// Measures real time.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Restart();

    bool IsRunning() const { return running; }
    double Elapsed() const;

private:
    double banked = 0;
    double startedAt = 0;
    bool running = false;
};

}  // namespace platform::engine
