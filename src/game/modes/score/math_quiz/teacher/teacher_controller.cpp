/*
 * Plays the punishment as a chain of animations, timers and animation events. DetectPlayerDie
 * fills killQueue before KillPlayer starts the spell, SpawnLightingEff strikes those in the queue,
 * and EndKillPlayer reports the end. Interrupt drops whatever is still pending.
 */
#include "game/modes/score/math_quiz/teacher/teacher_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/score/math_quiz/math_player_controller.h"
#include "game/modes/score/math_quiz/teacher/lighting_skill.h"

namespace game::modes::math_quiz {

void TeacherController::OnCreate() {
    animator = GetComponent<Animator>();
    animator->OnEvent("SpawnLightingEff").Subscribe(this, &TeacherController::SpawnLightingEff);
    animator->OnEvent("EndKillPlayer").Subscribe(this, &TeacherController::EndKillPlayer);
}

// A client that has fallen behind must not finish an old spell over a new question.
void TeacherController::Interrupt(std::string_view state) {
    CancelInvokes();
    killQueue.clear();
    spawnEffect->Hide();
    animator->Play(state);
}

void TeacherController::KillPlayer() {
    // With nobody to strike no spell is played, so a timer of one second reports the end instead.
    if (killQueue.empty()) {
        animator->Play("Pleased");
        Invoke(1, [this] { EndKillPlayer(); });
        return;
    }
    animator->Play("SpellRight_Start");
    Invoke(castSkillTime, [this] { PlaySpellEnd(); });
}

void TeacherController::SpawnLightingEff() {
    spawnEffect->Show();
    SoundManager::Instance().PlaySfx("modes/math_quiz/zap");
    // The queue is emptied as it is read, so a repeated animation event strikes nobody twice.
    for (const auto& player : std::exchange(killQueue, {})) {
        // A pupil may leave between being queued and being struck.
        if (!player) {
            Log::Info("Exception when kill player, maybe this player is quit!, message: the character is gone");
            continue;
        }
        Instantiate(lightningPrefab, {.parent = spawnTransform})
            .Require<LightingSkill>()
            .SetTarget(*player->electricTarget);
        player->GetElectricHit();
        GlobalGameManager::GameController()->ShakeCamera();
    }
}

// castSkillTime decides when this comes, while the bolts wait for their own animation event.
void TeacherController::PlaySpellEnd() const {
    animator->Play("SpellRight_End");
    spawnEffect->Hide();
}

}  // namespace game::modes::math_quiz
