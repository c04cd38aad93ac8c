// Where a device gets its time: the machine's clock, or one that a test turns by hand.
#pragma once

#include <chrono>

#include "platform/engine/fwd.h"

namespace platform::engine {

using UtcTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds from an arbitrary start; never goes back.
    virtual double Now() const = 0;
    virtual UtcTime Utc() const = 0;
};

class RealClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    UtcTime Utc() const override { return std::chrono::system_clock::now(); }
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(UtcTime start = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}) : start(start) {}

    void Advance(double seconds) { now += seconds; }

    double Now() const override { return now; }
    UtcTime Utc() const override {
        return start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(now));
    }

private:
    UtcTime start;
    double now = 0;
};

}  // namespace platform::engine
