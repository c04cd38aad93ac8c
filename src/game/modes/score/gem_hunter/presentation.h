// What only a player sees and hears of the hunt: the camera over the local hunter, and the mode's sounds.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/curve.h"

namespace game::modes::gem_hunter {

// It looks along +z and only pitches; its offset and pitch blend from the near end of the arena to the far one.
class GemHunterCameraFollow : public Component {
public:
    static Ref<GemHunterCameraFollow> Instance();

    Vec3 startOffset{0, -13, 9};  // from the camera to the target
    Vec3 endOffset{0, -13, 9};
    float startRotation = 55;  // pitch, in degrees
    float endRotation = 55;
    Curve lerpCurve;
    float mapLength = 110;
    float followSpeed = 30;  // units a second
    float minX = -100;
    float maxX = 100;
    float minY = -100;  // bounds of its z
    float maxY = 100;
    float _minY = 0;  // the lowest it is put at once
    bool hasStartFollow = false;

    void SetSpectatingCharacter(const Ref<Object>& target, bool forceSetPos);
    // Where it heads for the target's depth, and its pitch there.
    std::pair<Vec3, float> Aim(Vec3 target);

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    Ref<Object> _target;
    Vec3 _offset = startOffset;
};

// The hunt's effects, each on the first of its sources that is free; with none free it is skipped.
class PlayerGemhunterAudio : public FastSingleton<PlayerGemhunterAudio> {
public:
    std::string shootAudio = "modes/gem_hunter/shoot";
    std::string spawnGemOndieAudio = "modes/gem_hunter/drop";
    std::string collectGemAudio = "modes/gem_hunter/collect";
    std::string spawnGemFromCatAudio = "modes/gem_hunter/throw";
    std::string hitAudio = "modes/gem_hunter/hit";
    std::string reviveAudio = "modes/gem_hunter/revive";
    std::string deathAudio = "modes/gem_hunter/death";

    void PlayShootSound() { Play(shootAudio); }
    void PlaySpawnGemOnDieSound() { Play(spawnGemOndieAudio); }
    void PlayCollectGemSound() { Play(collectGemAudio); }
    void PlayCatSpawnGemSound() { Play(spawnGemFromCatAudio); }
    void PlayHitSound() { Play(hitAudio); }
    void PlayReviveSound() { Play(reviveAudio); }
    void PlayDeathSound() { Play(deathAudio); }

protected:
    void OnCreate() override;

private:
    void Play(const std::string& clip);

    std::vector<Ref<AudioSource>> soundOnShoot;
};

}  // namespace game::modes::gem_hunter
