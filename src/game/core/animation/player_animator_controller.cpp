/*
 * Plays states at once through PlayAnimation or leaves triggers for the animator, mostly answering
 * with the clip's length.
 */
#include "game/core/animation/player_animator_controller.h"

namespace game::core {

float PlayerAnimatorController::PlayAnimation(std::string_view name) const {
    animator->Play(name);
    return animator->Length(name);
}

float PlayerAnimatorController::PlayMainMenuAnimation(std::string_view anim) {
    const float length = PlayAnimation(anim);
    // PlaySpecialAnim reads this name to tell whether a special state was played last. Plain
    // PlayAnimation leaves it alone.
    _animationName = anim;
    return length;
}

float PlayerAnimatorController::PlayMainMenuAnimation() {
    return PlayMainMenuAnimation(
        Random::Pick(std::array{State::MAINMENU_LAC_LU, State::MAINMENU_VAY_TAY, State::MAINMENU_XOAY_NGUOI}));
}

void PlayerAnimatorController::PlaySpecial(std::string_view state) {
    if (animator) PlayMainMenuAnimation(state);
}

float PlayerAnimatorController::PlayBombDeathAnimation() const {
    // A trigger still waiting could otherwise lead the character out of its death.
    ClearAllTrigger();
    return PlayAnimation(State::ANIM_BOMB_DEATH);
}

float PlayerAnimatorController::PlayPunchAnimation() const {
    return SetTrigger(Random::Value() > 0.5f ? Trigger::TRIGGER_PUNCH : Trigger::TRIGGER_PUNCH_RIGHT);
}

float PlayerAnimatorController::PlayIdlePunchAnimation() const {
    return SetTrigger(Random::Value() > 0.5f ? Trigger::TRIGGER_PUNCH_IDLE : Trigger::TRIGGER_PUNCH_IDLE_RIGHT);
}

void PlayerAnimatorController::PlayDeathGemHunter() const {
    // Goes past the base's SetTrigger, so triggers that already wait are kept.
    animator->SetTrigger(
        Random::Pick(std::array{Trigger::TRIGGER_DEATH_1, Trigger::TRIGGER_DEATH_2, Trigger::TRIGGER_DEATH_3}));
}

}  // namespace game::core
