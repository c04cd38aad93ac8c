/*
 * Turns the tracks of a clip into local transforms and active flags on the objects that a clip set
 * names. Bind has to come first, because Pose and ShowAndHide look up a track's bone number in
 * `places`. Pose collects the tracks into one sample per bone, blends it with the offset that
 * HoldPose kept, and writes the result on top of the authored pose. ShowAndHide deals with the
 * active flags separately and gives an object its own flag back once no track drives it.
 */
#include "platform/engine/animation/skeleton.h"

#include <algorithm>

namespace platform::engine {
namespace {

constexpr int kAbsent = -1;
constexpr float kFlattestSquash = 0.05f;

// Only the first part of a path is searched for with FindBelow; the rest is followed from there.
// "Arm/Hand" finds "Arm" below the root and then "Hand" from it. An empty target or one that
// starts with ".." goes to the root unsplit.
Ref<Object> FindTarget(Object& root, const std::string& target) {
    if (target.empty() || target.starts_with("..")) return root.TryFind(target);
    const std::size_t slash = target.find('/');
    const Ref<Object> start = root.FindBelow(target.substr(0, slash));
    return start && slash != std::string::npos ? start->TryFind(target.substr(slash + 1)) : start;
}

// Changes the height and keeps the volume.
Vec3 Squashed(float height) {
    // Volume stays at 1 because the girth counts twice: height 0.25 gives girth 2, and 2 * 0.25 *
    // 2 = 1. The floor prevents a division by zero and stops the girth at about 4.5.
    const float girth = 1 / std::sqrt(std::max(height, kFlattestSquash));
    return {girth, height, girth};
}

}  // namespace

void Skeleton::Bind(Object& root, const ClipSet& set) {
    // Erasing shifts the indices, so `places` is rebuilt from nothing afterwards. Bones that the
    // new set does not name stay, and Pose brings them back to rest.
    std::erase_if(bones, [](const Bone& bone) { return !bone.object; });
    places.clear();
    for (const std::string& name : set.bones) {
        const Ref<Object> object = FindTarget(root, name);
        places.push_back(object ? Adopt(*object) : kAbsent);
    }
}

int Skeleton::Adopt(Object& object) {
    // The rest pose is read only on first adoption. Reading it again in the middle of a clip would
    // take an animated pose for the authored one.
    const auto known = std::ranges::find_if(bones, [&](const Bone& bone) { return bone.object == &object; });
    if (known != bones.end()) return static_cast<int>(known - bones.begin());

    Bone& bone = bones.emplace_back();
    bone.object = object;
    bone.rest = {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    return static_cast<int>(bones.size()) - 1;
}

void Skeleton::HoldPose() {
    for (Bone& bone : bones) bone.held = bone.shown;
}

void Skeleton::Pose(const Clip& clip, float phase, float weight) {
    // Starting from neutral returns a bone without a track in this clip to its authored pose.
    for (Bone& bone : bones) bone.sample = {Vec3(0), Vec3(0), Vec3(1)};

    for (const Track& track : clip.tracks) {
        if (track.channel == Channel::Active || places[track.bone] == kAbsent) continue;
        auto& sample = bones[places[track.bone]].sample;
        const float value = track.Evaluate(phase);
        const int channel = static_cast<int>(track.channel);
        // Squash also lies above Width in the enum, so it is tested first. Scales multiply, which
        // lets squash and width combine in either order. Elsewhere the number splits into row and
        // axis: Yaw is 4, so row 1, axis 1.
        if (track.channel == Channel::Squash) {
            sample[2] *= Squashed(value);
        } else if (track.channel >= Channel::Width) {
            sample[2][channel % 3] *= value;
        } else {
            sample[channel / 3][channel % 3] = value;
        }
    }

    for (Bone& bone : bones) {
        const auto& [position, angles, scale] = bone.sample;
        Offset offset{position, angles == Vec3(0) ? kNoRotation : Euler(angles), scale};
        if (weight < 1) {
            offset.position = Lerp(bone.held.position, offset.position, weight);
            offset.scale = Lerp(bone.held.scale, offset.scale, weight);
            if (offset.rotation != bone.held.rotation)
                offset.rotation = Lerp(bone.held.rotation, offset.rotation, weight);
        }
        bone.Apply(offset);
    }
}

// Only what changes is written, so code is free to move an object in the ways that no clip does.
void Skeleton::Bone::Apply(const Offset& offset) {
    if (!object) return;
    if (offset.position != shown.position) object->SetLocalPosition(rest.position + offset.position);
    if (offset.rotation != shown.rotation) object->SetLocalRotation(rest.rotation * offset.rotation);
    if (offset.scale != shown.scale) object->SetLocalScale(rest.scale * offset.scale);
    shown = offset;
}

void Skeleton::ShowAndHide(const Clip& clip, float phase) {
    // Most clips switch nothing, and once nothing is switched there is nothing to give back either.
    const auto switches = [](const Track& track) { return track.channel == Channel::Active; };
    if (!anySwitched && std::ranges::none_of(clip.tracks, switches)) return;

    // The marker covers both a bone without an Active track and a track that has not reached its
    // first step.
    for (Bone& bone : bones) bone.sampledActive = Track::kUnset;
    for (const Track& track : clip.tracks) {
        if (track.channel != Channel::Active || places[track.bone] == kAbsent) continue;
        bones[places[track.bone]].sampledActive = track.Evaluate(phase);
    }

    // The hooks that run on activation may bind the skeleton anew, so they come after the walk.
    std::vector<std::pair<Ref<Object>, bool>> changes;
    for (Bone& bone : bones) {
        const bool driven = bone.sampledActive != Track::kUnset;
        if (!bone.object || (!driven && !bone.switched)) continue;
        // The object's own flag is read only when a clip takes over, before anything is changed.
        // If it was inactive and a clip turned it on, the first walk without a value for it turns
        // it off again.
        if (!bone.switched) bone.restsActive = bone.object->IsActiveSelf();
        bone.switched = driven;
        const bool active = driven ? bone.sampledActive != 0 : bone.restsActive;
        if (active != bone.object->IsActiveSelf()) changes.emplace_back(bone.object, active);
    }
    // While a bone is still marked, the next walk gets past the early return even for a clip
    // without Active tracks, and so gives the flags back.
    anySwitched = std::ranges::any_of(bones, &Bone::switched);
    for (const auto& [object, active] : changes) object->SetActive(active);
}

}  // namespace platform::engine
