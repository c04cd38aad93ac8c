/*
 * Reads a JSON object of named motions into tracks, and evaluates a track at a phase from 0 to 1.
 * ReadTracks splits each key into a target and a channel name, then has a MotionReader build the
 * motion for each channel that the name covers. The type held in the motion variant later selects
 * the Evaluator overload that answers. Key times turn into phases while reading, so evaluation
 * needs no clip length. Overlay leaves one track per target and channel, so a later entry wins
 * over an earlier one.
 */
#include "platform/engine/animation/track.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/json_mapping.h"

namespace platform::engine {
namespace {

// A name stands for `count` channels in a row.
struct ChannelName {
    std::string_view name;
    Channel first;
    int count = 1;
    bool vector = false;  // each channel has a value of its own
};

constexpr ChannelName kChannelNames[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"z", Channel::Z},
    {"rx", Channel::Pitch},
    {"ry", Channel::Yaw},
    {"rz", Channel::Roll},
    {"sx", Channel::Width},
    {"sy", Channel::Height},
    {"sz", Channel::Depth},
    {"scale", Channel::Width, 3},
    {"squash", Channel::Squash},
    {"active", Channel::Active},
    {"position", Channel::X, 3, true},
    {"rotation", Channel::Pitch, 3, true},
};

// Reads the motion of one channel. `axis` picks its value where a key holds three.
class MotionReader {
public:
    // "scale" covers three channels with one shared value, so its axis is forced to 0 and each
    // channel reads the same number. For "position", axis 2 reads the last entry of [time, x, y,
    // z].
    MotionReader(float length, const ChannelName& channel, int axis)
        : length(length),
          width(channel.vector ? 3 : 1),
          axis(channel.vector ? axis : 0),
          flags(channel.first == Channel::Active) {}

    // The shape of the JSON selects the motion: an object is a wave or eased keys, a list of lists
    // is timed keys, a flat list is evenly spaced values, and anything else is a constant.
    decltype(Track::motion) Read(const JsonCursor& json) const {
        if (json.Value().IsObject() && !flags) {
            if (json.Find("wave") && width == 1) return json.As<Track::Wave>();
            return ReadEased(json);
        }
        // For a vector channel a flat [1, 2, 3] is one constant position or rotation, not three
        // keys in time, so this test comes before the general one for arrays.
        if (width == 3 && !IsTimed(json)) return json.As<Vec3>()[axis];
        if (!json.Value().IsArray()) return ReadValue(json);
        // The bare vector of keys selects the Steps alternative, which holds values instead of
        // blending them.
        if (flags) return ReadTimedKeys(json);
        return Curve(ReadKeys(json));
    }

private:
    static bool IsTimed(const JsonCursor& json) {
        return json.Value().IsArray() && !json.Items().empty() && json.Items().front().IsArray();
    }

    float ReadValue(const JsonCursor& json) const { return flags ? static_cast<float>(json.Bool()) : json.As<float>(); }

    Track::EasedKeys ReadEased(const JsonCursor& json) const {
        if (json.Members().size() != 1) json.Fail("expected a wave, or the name of an ease with its keys");
        const auto& [name, keys] = json.Members().front();
        const std::optional<Ease> ease = ParseEnum<Ease>(name);
        if (!ease) json.Fail("\"" + name + "\" is no ease");
        return {*ease, ReadKeys(json.At(keys))};
    }

    std::vector<Curve::Key> ReadKeys(const JsonCursor& json) const {
        if (IsTimed(json) || width == 3) return ReadTimedKeys(json);
        const auto values = json.As<std::vector<float>>();
        if (values.size() < 2) json.Fail("expected at least two values");
        std::vector<Curve::Key> keys;
        keys.reserve(values.size());
        // The values spread evenly over the clip: three of them land at 0, 0.5 and 1. A single
        // value would divide zero by zero, hence the minimum of two.
        for (const float value : values) keys.push_back({keys.size() / (values.size() - 1.f), value});
        return keys;
    }

    std::vector<Curve::Key> ReadTimedKeys(const JsonCursor& json) const {
        std::vector<Curve::Key> keys;
        for (const Json& item : json.Items()) {
            const JsonCursor key = json.At(item);
            if (std::ssize(key.Items()) != 1 + width) {
                key.Fail(width == 3 ? "expected [time, x, y, z]" : "expected [time, value]");
            }
            // Times are written in seconds: 0.5 in a clip of 2 seconds becomes phase 0.25.
            const float phase = key.At(key.Items()[0]).As<float>() / length;
            if (phase < 0 || phase > 1) key.Fail("the time lies outside the clip");
            // Strictly rising times keep the keys sorted for the binary search in KeyAfter, and
            // leave no zero span for InverseLerp to divide by.
            if (!keys.empty() && phase <= keys.back().time) key.Fail("the times must rise");
            keys.push_back({phase, ReadValue(key.At(key.Items()[1 + axis]))});
        }
        if (keys.empty()) json.Fail("expected at least one key");
        return keys;
    }

    float length;
    int width;
    int axis;
    bool flags;
};

const ChannelName& FindChannel(const JsonCursor& json, std::string_view name) {
    const auto* found = std::ranges::find(kChannelNames, name, &ChannelName::name);
    if (found == std::end(kChannelNames)) json.Fail("\"" + std::string(name) + "\" is no channel");
    return *found;
}

struct Evaluator {
    float operator()(float constant) const { return constant; }
    float operator()(const Curve& curve) const { return curve.Evaluate(phase); }

    // With one cycle, no offset and a swing of 10 about 0, phase 0.25 gives sin(pi / 2) and so 10.
    // A whole number of cycles ends where it began, up to rounding.
    float operator()(const Track::Wave& wave) const {
        return wave.about + wave.wave * std::sin(2 * std::numbers::pi_v<float> * (phase * wave.cycles + wave.phase));
    }

    float operator()(const Track::EasedKeys& eased) const {
        const auto after = KeyAfter(eased.keys);
        // This test has to come before std::prev, which may not step back from the first key.
        // Outside the keys the nearest value holds.
        if (after == eased.keys.begin()) return after->value;
        const Curve::Key& before = *std::prev(after);
        if (after == eased.keys.end()) return before.value;
        const float share = InverseLerp(before.time, after->time, phase);
        // Between a key of 0 at phase 0 and one of 10 at 0.5, phase 0.25 is a share of 0.5, which
        // the ease then bends. The blend is unclamped, so an eased share outside 0 to 1 can pass
        // beyond the key values.
        return LerpUnclamped(before.value, after->value, Eased(eased.ease, share));
    }

    float operator()(const Track::Steps& steps) const {
        const auto after = KeyAfter(steps);
        return after == steps.begin() ? Track::kUnset : std::prev(after)->value;
    }

    // Finds the first key later than the phase. A key at exactly this phase therefore counts as
    // reached, and its step already holds.
    std::vector<Curve::Key>::const_iterator KeyAfter(const std::vector<Curve::Key>& keys) const {
        return std::ranges::upper_bound(keys, phase, {}, &Curve::Key::time);
    }

    float phase;
};

}  // namespace

float Track::Evaluate(float phase) const {
    // The sign also multiplies kUnset. Mirrored leaves the sign of Active tracks alone, so the
    // marker survives there.
    return sign * std::visit(Evaluator{phase}, motion);
}

Track Track::Mirrored() const {
    Track other = *this;
    // Both tests read this track's own target, not the copy's, so "ArmL" becomes "ArmR" and is not
    // turned back. A name with neither ending keeps its target. Mirroring left to right reverses
    // sideways movement, yaw and roll, and leaves the other channels as they are.
    if (target.ends_with('L')) other.target.back() = 'R';
    if (target.ends_with('R')) other.target.back() = 'L';
    if (channel == Channel::X || channel == Channel::Yaw || channel == Channel::Roll) other.sign = -sign;
    return other;
}

void Overlay(std::vector<Track>& tracks, const Track& track) {
    std::erase_if(tracks, [&](const Track& old) { return old.target == track.target && old.channel == track.channel; });
    tracks.push_back(track);
}

void ReadTracks(const JsonCursor& json, float length, std::vector<Track>& tracks) {
    for (const auto& [key, value] : json.Members()) {
        const JsonCursor motion = json.At(value);
        // The last dot separates the channel, so the target may contain dots itself.
        const std::size_t dot = key.rfind('.');
        if (dot == std::string::npos) motion.Fail("expected a name such as \"Head.rx\"");
        const ChannelName& channel = FindChannel(motion, std::string_view(key).substr(dot + 1));

        Track track;
        track.target = key.substr(0, dot);
        const bool bothSides = track.target.ends_with('*');
        // The values as written belong to the right side: "Arm*.rz" drives "ArmR" with them and
        // "ArmL" with the opposite sign.
        if (bothSides) track.target.back() = 'R';
        for (int axis = 0; axis < channel.count; ++axis) {
            // Relies on the channels of one name being neighbours in the enum: "rotation" starts
            // at Pitch, and axis 2 reaches Roll.
            track.channel = static_cast<Channel>(static_cast<int>(channel.first) + axis);
            track.motion = MotionReader(length, channel, axis).Read(motion);
            Overlay(tracks, track);
            if (bothSides) Overlay(tracks, track.Mirrored());
        }
    }
}

}  // namespace platform::engine
