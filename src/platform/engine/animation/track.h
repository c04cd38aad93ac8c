// One number of one object over the length of a clip.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/curve.h"

namespace platform::engine {

// The first nine are the axes of position, rotation and scale, in that order.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, Width, Height, Depth, Squash, Active };

struct Track {
    struct Wave {
        float wave = 0;  // how far it swings to either side
        float about = 0;
        float cycles = 1;
        float phase = 0;  // in cycles
    };
    struct EasedKeys {
        Ease ease = Ease::Linear;
        std::vector<Curve::Key> keys;
    };
    // Each value holds until the next key.
    using Steps = std::vector<Curve::Key>;

    // Before the first of its steps, a track answers with this.
    static constexpr float kUnset = -1;

    // `phase` runs from 0 to 1 over the clip.
    float Evaluate(float phase) const;
    // The same movement on the other side of the body.
    Track Mirrored() const;

    std::string target;
    int bone = 0;  // the target's place in ClipSet::bones
    Channel channel = Channel::X;
    float sign = 1;
    std::variant<float, Curve, Wave, EasedKeys, Steps> motion;
};
BOOST_DESCRIBE_STRUCT(Track::Wave, (), (wave, about, cycles, phase))

// Lays `track` over `tracks`, replacing the one that drives the same thing.
void Overlay(std::vector<Track>& tracks, const Track& track);
// Lays a JSON object of tracks, timed for a clip of `length` seconds, over `tracks`.
void ReadTracks(const JsonCursor& json, float length, std::vector<Track>& tracks);

}  // namespace platform::engine
