/*
 * Keeps one camera trailing a target and plays the mode's sound clips. The camera registers itself
 * on creation, is given a target by SetSpectatingCharacter, and from then on moves in OnLateUpdate
 * once hasStartFollow is set. Aim also stores the blended offset, which a later forced placement
 * reuses.
 */
#include "game/modes/score/gem_hunter/presentation.h"

#include "platform/engine/math.h"

namespace game::modes::gem_hunter {
namespace {

Ref<GemHunterCameraFollow>& TheCamera() {
    struct Slot {
        Ref<GemHunterCameraFollow> camera;
    };
    return Service<Slot>().camera;
}

}  // namespace

Ref<GemHunterCameraFollow> GemHunterCameraFollow::Instance() {
    return TheCamera();
}

void GemHunterCameraFollow::OnCreate() {
    TheCamera() = this;
    _offset = startOffset;
}

void GemHunterCameraFollow::SetSpectatingCharacter(const Ref<Object>& target, bool forceSetPos) {
    // A null target is ignored, so the camera keeps the one it had.
    if (!target) return;
    _target = target;
    if (!forceSetPos) return;
    Vec3 at = target->Position() - _offset;
    at.y = std::max(at.y, _minY);
    Self().SetPosition(at);
}

std::pair<Vec3, float> GemHunterCameraFollow::Aim(Vec3 target) {
    // With a mapLength of 110, a target at z 55 reads the curve at 0.5; the clamp keeps overshoot
    // in the curve out of the blend.
    const float t = std::clamp(lerpCurve.Evaluate(target.z / mapLength), 0.f, 1.f);
    _offset = startOffset + (endOffset - startOffset) * t;
    Vec3 at = target - _offset;
    at.x = std::clamp(at.x, minX, maxX);
    at.z = std::clamp(at.z, minY, maxY);
    return {at, startRotation + (endRotation - startRotation) * t};
}

void GemHunterCameraFollow::OnLateUpdate() {
    if (!hasStartFollow || !_target) return;
    const auto [at, pitch] = Aim(_target->Position());
    // The position is limited by followSpeed, while the pitch below is set at once.
    Self().SetPosition(MoveTowards(Self().Position(), at, followSpeed * Time::Delta()));
    Self().SetRotation(Euler({pitch, 0, 0}));
}

void PlayerGemhunterAudio::OnCreate() {
    FastSingleton::OnCreate();
    soundOnShoot = Self().GetComponentsInChildren<AudioSource>();
}

void PlayerGemhunterAudio::Play(const std::string& clip) {
    const auto free = std::ranges::find_if(soundOnShoot, [](const auto& source) { return !source->IsPlaying(); });
    if (free == soundOnShoot.end()) return;
    (*free)->clip = clip;
    (*free)->Play();
}

}  // namespace game::modes::gem_hunter
