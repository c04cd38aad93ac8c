/*
 * Answers from the current runtime's time record and clock, so Time holds no state of its own.
 * Stopwatch banks finished stretches of Time::Real.
 */
#include "platform/engine/time.h"

#include "platform/engine/runtime.h"

namespace platform::engine {

float Time::Delta() {
    return Runtime::Current().time.delta;
}

float Time::UnscaledDelta() {
    return Runtime::Current().time.unscaledDelta;
}

double Time::Now() {
    return Runtime::Current().time.now;
}

double Time::Real() {
    const Runtime& runtime = Runtime::Current();
    // Read from the clock at each call, so it moves on within a frame, while Now stays at the
    // stored value.
    return runtime.options.clock->Now() - runtime.time.startedAt;
}

UtcTime Time::Utc() {
    return Runtime::Current().options.clock->Utc();
}

std::uint64_t Time::Frame() {
    return Runtime::Current().time.frame;
}

float Time::Scale() {
    return Runtime::Current().time.scale;
}

void Time::SetScale(float scale) {
    Runtime::Current().time.scale = std::max(scale, 0.f);
}

void Stopwatch::Start() {
    if (!std::exchange(running, true)) startedAt = Time::Real();
}

void Stopwatch::Stop() {
    // Elapsed must be taken while `running` is still set: with 2 banked, a start at 10 and a stop
    // at 13, it gives 5.
    banked = Elapsed();
    running = false;
}

void Stopwatch::Restart() {
    *this = {};
    Start();
}

double Stopwatch::Elapsed() const {
    return running ? banked + Time::Real() - startedAt : banked;
}

}  // namespace platform::engine
