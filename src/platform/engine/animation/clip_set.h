// The clips that an animator can play and the ways between them, read from the JSON format of docs/animation.md.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/track.h"

namespace platform::engine {

struct ClipEvent {
    float phase = 0;  // share of the clip's length
    std::string name;
    int value = 0;
};

// A clip is also the state of that name.
struct Clip {
    // What leads into a clip without its being played by name.
    struct Entry {
        std::string trigger;
        std::string when;  // a bool parameter, with "!" in front for its opposite
        std::vector<std::string> from;
    };

    std::string name;
    float length = 0;   // seconds
    float fade = 0.1f;  // seconds of blending from the pose before
    bool loop = false;
    bool scatter = false;
    bool busy = false;
    bool urgent = false;
    std::string next;
    std::string speed;  // a float parameter
    Entry entry;
    std::vector<ClipEvent> events;  // in time order
    std::vector<Track> tracks;
};

struct ClipSet {
    // Reads "<path>.json" once for each device. Errors name the file and the place.
    static std::shared_ptr<const ClipSet> Load(const std::string& path);

    // Null when there is none.
    const Clip* Find(std::string_view name) const;

    std::string start;
    std::vector<Clip> clips;
    std::vector<std::string> bones;  // every object that a track drives
    std::map<std::string, std::vector<Track>> poses;
};

using ClipSetRef = std::shared_ptr<const ClipSet>;

// In a prefab, a clip set is its path.
void ReadJson(const JsonCursor& json, ClipSetRef& clips);

}  // namespace platform::engine
