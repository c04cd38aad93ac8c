// The states a smoother sends, and their playback on the other side.
#pragma once

#include <deque>

#include "platform/net/codec/codec.h"

namespace platform::net {

struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;
};

struct PoseState {
    enum class Kind : std::uint8_t {
        Moving,
        Starting,  // the first after a rest, or of a new driver
        Teleport,
    };

    Kind kind = Kind::Moving;
    // How long the move from the state before took.
    std::uint8_t milliseconds = 0;
    Pose pose;
};

// Rounded to half a hundredth of a unit and of a degree: ten bytes for an upright character.
void Encode(Writer& writer, const PoseState& state);
void Decode(Reader& reader, PoseState& state);

// Plays states a little late, so that the next has usually arrived. It never guesses ahead, so never has to step back.
class PoseBuffer {
public:
    // `current` is where the object stands, from which playback starts after a pause.
    void Add(const PoseState& state, const Pose& current);
    // None once everything has been played. `cushion` is the seconds of jitter to absorb.
    std::optional<Pose> Advance(float seconds, float cushion);
    void Clear() { samples.clear(); }

private:
    struct Sample {
        double time;
        Pose pose;
    };

    std::deque<Sample> samples;
    double playhead = 0;
    double lastGap = 0;
    double sinceLast = 0;
    bool starting = false;
};

}  // namespace platform::net
