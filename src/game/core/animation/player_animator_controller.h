// One operation for each movement of a character, so that modes, boards and menus never spell a state's name.
#pragma once

#include "game/core/animation/animation_names.h"
#include "game/core/animation/base_animator_control.h"

namespace game::core {

// A float result is the length in seconds of the clip named like the state or the trigger, or 0 when there is none.
class PlayerAnimatorController : public BaseAnimatorControl {
    using State = AnimationName;
    using Trigger = AnimatorParameter;

public:
    void ResetAnimator() const { animator->Reset(); }
    float PlayAnimation(std::string_view name) const;

    // The last menu or special state that it played; empty before the first.
    const std::string& GetCurrenAnim() const { return _animationName; }
    float PlayMainMenuAnimation(std::string_view anim);
    // One of three, by chance.
    float PlayMainMenuAnimation();

    float PlayVictoryAnimation() const { return PlayAnimation(State::ANIM_VICTORY); }
    float PlayVictoryRanking1Animation() const { return PlayAnimation(State::END_VICTORY_POS1); }
    float PlayVictoryRanking2Animation() const { return PlayAnimation(State::END_VICTORY_POS2); }
    float PlayVictoryRanking3Animation() const { return PlayAnimation(State::END_VICTORY_POS3); }
    float PlayEndLost() const { return PlayLostAnimation(); }
    float PlayLostAnimation() const { return PlayAnimation(State::ANIM_LOST); }
    void PlayJumpUpAnimRanking() const { PlayAnimation(State::Jump_MidRanking); }
    void PlayJumpDownAnimRanking() const { PlayAnimation(State::Dow_MidRanking); }

    float PlayBurningAnimation() const { return PlayAnimation(State::ANIM_BURNING); }
    float PlayRaiseHandAnimation() const { return PlayAnimation(State::ANIM_RAISEHAND); }
    float PlayTerrifiedAnimation() const { return PlayAnimation(State::ANIM_TERRIFIED); }
    float PlayElectricShockAnimation() const { return PlayAnimation(State::ANIM_ELECTRIC_SHOCk); }
    float PlayBombDeathAnimation() const;
    float PlayShieldAnimation() const { return PlayAnimation(State::SHIELD_UP); }
    float PlayThrowBumerangAnimation() const { return PlayAnimation(State::ANIM_THROW_BUMERANG); }
    float PlayCatchBumerangAnimation() const { return PlayAnimation(State::ANIM_Catch_BUMERANG); }
    float PlayCharDapBom() const { return PlayAnimation(State::CHARACTER_DAPBOM); }
    float PlayRunCamBom() const { return PlayAnimation(State::CHARACTER_RUN_CAMBOM); }
    void PlayIdleCamBomb() const { PlayAnimation(State::CHARACTER_IDLE_CAMBOM); }
    void ForcePlayRunAnimation() const { PlayAnimation(State::ANIM_RUNNING); }

    // These wait for a punch, a shot or a throw to end.
    float PlayIdleAnimation() const { return SetTrigger(Trigger::TRIGGER_IDLE); }
    float PlayRunAnimation() const { return SetTrigger(Trigger::TRIGGER_RUNNING); }
    float PlayRunCamBombAnimation() const { return SetTrigger(Trigger::TRIGGER_RUNNING_CAMBOMB); }
    float PlayJumpAnimation() const { return SetTrigger(Trigger::TRIGGER_JUMP); }
    float PlayLandingAnimation() const { return SetTrigger(Trigger::TRIGGER_LANDING); }

    // Left or right, by chance.
    float PlayPunchAnimation() const;
    float PlayIdlePunchAnimation() const;
    float PlayPunchCamBombAnimation() const { return SetTrigger(Trigger::TRIGGER_PUNCH_CAM_BOMB); }
    void PlayStun() const { SetTrigger(Trigger::TRIGGER_STUN); }
    void EndStun() const { SetTrigger(Trigger::TRIGGER_STUN_END); }
    void PlayDeathSquidGame() const { animator->SetTrigger(Trigger::TRIGGER_DEATH_1); }
    void PlayDeathGemHunter() const;
    void PlayShootGemHunter() const { animator->SetTrigger(Trigger::TRIGGER_SHOOT); }

    void PlayWolfAnim() { PlaySpecial(State::MenuSpecialWolf); }
    void PlayVampireAnim() { PlaySpecial(State::Vampire); }
    void PlayRedlatcoteAnim() { PlaySpecial(State::CaSauDo); }
    void PlayMegaGreenAnim() { PlaySpecial(State::MegaGreen); }
    void PlayPharaohAnim() { PlaySpecial(State::MenuSpecialPharaoh); }
    void PlayBumbleBeeAnim() { PlaySpecial(State::BumbleBee); }
    void PlayRoboRedAnim() { PlaySpecial(State::RoboRed); }
    // Does nothing on a model without an animator.
    void PlaySpecial(std::string_view state);

private:
    std::string _animationName;
};

}  // namespace game::core
