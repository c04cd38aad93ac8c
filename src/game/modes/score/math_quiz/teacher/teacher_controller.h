// Points at the board while a question is open, and then casts lightning at whoever got it wrong.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::math_quiz {

class MathPlayerController;

class TeacherController : public Component {
public:
    Template lightningPrefab;
    Ref<Object> spawnTransform;  // the wand's tip
    Ref<Object> spawnEffect;     // shown while it casts
    float castSkillTime = 1.5f;  // seconds from the start of the spell to its end

    // Once for each KillPlayer, unless the next question cuts the spell short.
    Event<> onPunishmentEnd;

    void PlayPointing() { Interrupt("Pointing"); }
    void PlayIdle() { Interrupt("Idle"); }
    void DetectPlayerDie(const Ref<MathPlayerController>& player) { killQueue.push_back(player); }
    void KillPlayer();

private:
    void OnCreate() override;

    void Interrupt(std::string_view state);
    void SpawnLightingEff();
    void PlaySpellEnd() const;
    void EndKillPlayer() { onPunishmentEnd(); }

    Ref<Animator> animator;
    std::vector<Ref<MathPlayerController>> killQueue;
};

}  // namespace game::modes::math_quiz
