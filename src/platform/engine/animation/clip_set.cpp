/*
 * Builds a clip set from a JSON file and its includes, and fails at the offending place on unknown
 * members and names that lead nowhere. SetReader reads the includes first, then a file's poses,
 * its clips and its start, all into one shared set, so that a file can build on or replace what it
 * includes. Bones are numbered once the outermost file is done. Load puts the asset cache in front
 * of this.
 */
#include "platform/engine/animation/clip_set.h"

#include <algorithm>

#include "platform/engine/assets.h"

namespace platform::engine {
namespace {

// The length is a divisor in ReadEvent and in the animator's RunClips. The floor also bounds the
// wraps of a looping clip: 0.1 seconds at normal speed make at most 10.
constexpr float kShortestClip = 0.01f;

void RefuseOtherMembers(const JsonCursor& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, member] : json.Members()) {
        if (std::ranges::find(known, key) == known.end()) json.At(member).Fail("unknown member");
    }
}

// An absent member leaves the target alone, so a clip keeps its default or the value copied from
// the clip it is like.
template <class T>
void ReadMember(const JsonCursor& json, std::string_view key, T& target) {
    if (const auto member = json.Find(key)) member->Read(target);
}

template <class Visitor>
void ForEachItem(const JsonCursor& json, std::string_view key, Visitor visit) {
    const auto list = json.Find(key);
    if (!list) return;
    for (const Json& item : list->Items()) visit(list->At(item));
}

template <class Visitor>
void ForEachMember(const JsonCursor& json, std::string_view key, Visitor visit) {
    const auto members = json.Find(key);
    if (!members) return;
    for (const auto& [name, member] : members->Members()) visit(name, members->At(member));
}

ClipEvent ReadEvent(const JsonCursor& json, float length) {
    const Json::Array& items = json.Items();
    if (items.size() != 2 && items.size() != 3) json.Fail("expected [time, name] or [time, name, integer]");
    // A time of 0.3 in a clip of 1.2 seconds becomes phase 0.25.
    ClipEvent event{json.At(items[0]).As<float>() / length, json.At(items[1]).Text()};
    if (event.phase < 0 || event.phase > 1) json.Fail("the time lies outside the clip");
    if (items.size() == 3) json.At(items[2]).Read(event.value);
    return event;
}

// Gathers a file and those it includes into one set.
class SetReader {
public:
    ClipSet Read(const std::string& file) {
        ReadFile(file);
        if (set.clips.empty()) throw JsonError(file + ": there are no clips");
        // With includes, the front clip is the first one included, not the first in the outermost
        // file.
        if (set.start.empty()) set.start = set.clips.front().name;
        // Numbering waits until all replacements are made, so that bones driven by replaced clips
        // alone get no number.
        NumberBones();
        return std::move(set);
    }

private:
    void ReadFile(const std::string& file) {
        const Json document = Json::Parse(Assets::Instance().Read(file), file);
        const JsonSource source(document, file, UnknownMembers::Refuse);
        const JsonCursor json = source.At(document);
        RefuseOtherMembers(json, {"note", "include", "start", "poses", "clips"});

        // Holds the chain of files whose includes are being read. A file reached twice by separate
        // branches is read twice, while one that leads back to itself fails.
        open.push_back(file);
        ForEachItem(json, "include", [&](const JsonCursor& path) { Include(path); });
        open.pop_back();

        ForEachMember(json, "poses",
                      [&](const std::string& name, const JsonCursor& pose) { ReadTracks(pose, 1, set.poses[name]); });
        ForEachMember(json, "clips",
                      [&](const std::string& name, const JsonCursor& clip) { Add(ReadClip(name, clip)); });
        // A second pass, so that clips can name others further down the file or each other in a
        // circle. A "like" has no such freedom: its model must have been read already.
        ForEachMember(json, "clips", [&](const std::string&, const JsonCursor& clip) {
            if (const auto next = clip.Find("next")) Named(*next);
            ForEachItem(clip, "from", [&](const JsonCursor& from) { Named(from); });
        });
        if (const auto start = json.Find("start")) set.start = Named(*start).name;
    }

    void Include(const JsonCursor& path) {
        const std::string file = path.Text() + ".json";
        if (std::ranges::find(open, file) != open.end()) path.Fail("the file includes itself");
        if (!Assets::Instance().Exists(file)) path.Fail("there is no " + file);
        ReadFile(file);
    }

    const Clip& Named(const JsonCursor& name) const {
        const Clip* clip = set.Find(name.Text());
        if (!clip) name.Fail("there is no clip \"" + name.Text() + "\"");
        return *clip;
    }

    Clip ReadClip(const std::string& name, const JsonCursor& json) const {
        RefuseOtherMembers(json, {"note", "like", "mirror", "length", "fade", "loop", "scatter", "busy", "urgent",
                                  "next", "speed", "trigger", "when", "from", "with", "events", "tracks"});
        Clip clip = ReadModel(json);
        clip.name = name;
        ReadPlayback(json, clip);
        ReadMember(json, "trigger", clip.entry.trigger);
        ReadMember(json, "when", clip.entry.when);
        ReadMember(json, "from", clip.entry.from);

        // Even an empty list drops the copied events. Without one they keep their phases and
        // stretch with the length: a mark at 0.5 seconds of 1 falls at 1 second when the copy
        // lasts 2.
        if (json.Find("events")) clip.events.clear();
        ForEachItem(json, "events",
                    [&](const JsonCursor& event) { clip.events.push_back(ReadEvent(event, clip.length)); });
        // The animator's binary searches need this order; events at the same time stay as the file
        // lists them.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::phase);

        // The copied tracks come first, then the poses in their listed order, then the clip's own
        // tracks.
        ForEachItem(json, "with", [&](const JsonCursor& pose) {
            const auto found = set.poses.find(pose.Text());
            if (found == set.poses.end()) pose.Fail("there is no pose \"" + pose.Text() + "\"");
            for (const Track& track : found->second) Overlay(clip.tracks, track);
        });
        if (const auto tracks = json.Find("tracks")) ReadTracks(*tracks, clip.length, clip.tracks);
        return clip;
    }

    // What the clip starts from: nothing, or a copy of the one it is like.
    Clip ReadModel(const JsonCursor& json) const {
        const auto like = json.Find("like");
        if (!like) return {};
        Clip clip = Named(*like);
        // A copy that kept the entry would compete with its model for the same trigger.
        clip.entry = {};
        if (const auto mirror = json.Find("mirror"); mirror && mirror->Bool()) {
            for (Track& track : clip.tracks) track = track.Mirrored();
        }
        return clip;
    }

    static void ReadPlayback(const JsonCursor& json, Clip& clip) {
        ReadMember(json, "length", clip.length);
        ReadMember(json, "fade", clip.fade);
        ReadMember(json, "loop", clip.loop);
        ReadMember(json, "scatter", clip.scatter);
        ReadMember(json, "busy", clip.busy);
        ReadMember(json, "urgent", clip.urgent);
        ReadMember(json, "next", clip.next);
        ReadMember(json, "speed", clip.speed);
        if (clip.length < kShortestClip) json.Fail("a clip needs a length of at least 0.01 seconds");
        if (clip.fade < 0) json.Fail("the fade is negative");
    }

    void Add(Clip clip) {
        // A replacement keeps the old place in the list, which decides both the default start and
        // which clip FindWay meets first.
        const auto old = std::ranges::find(set.clips, clip.name, &Clip::name);
        if (old == set.clips.end()) {
            set.clips.push_back(std::move(clip));
        } else {
            *old = std::move(clip);
        }
    }

    void NumberBones() {
        for (Clip& clip : set.clips) {
            for (Track& track : clip.tracks) {
                // A missing target gives the list's size, which is the index it gets when
                // appended: with two bones known, a third becomes 2.
                track.bone = static_cast<int>(std::ranges::find(set.bones, track.target) - set.bones.begin());
                if (track.bone == std::ssize(set.bones)) set.bones.push_back(track.target);
            }
        }
    }

    ClipSet set;
    std::vector<std::string> open;
};

}  // namespace

ClipSetRef ClipSet::Load(const std::string& path) {
    return Assets::Instance().Cached<ClipSet>(path + ".json",
                                              [](const std::string& file) { return SetReader().Read(file); });
}

// The pointer leads into the set's own vector, so whoever keeps it must keep the set as well.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void ReadJson(const JsonCursor& json, ClipSetRef& clips) {
    // Checked here so that the error points at the place that names the set.
    if (!Assets::Instance().Exists(json.Text() + ".json")) json.Fail("there is no " + json.Text() + ".json");
    clips = ClipSet::Load(json.Text());
}

}  // namespace platform::engine
