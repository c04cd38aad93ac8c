// The states and triggers that every character's clips provide.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game::core {

// These texts are handed to the animator as they stand, so each must match its clip letter for
// letter, odd spellings and capitals included. The constant's own name may differ freely from its
// text. All are views of literals, so they can be kept for as long as the program runs.
struct AnimationName {
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_BOMB_DEATH = "Bomb_Death";
    static constexpr std::string_view ANIM_ELECTRIC_SHOCk = "ElectricShock";
    static constexpr std::string_view ANIM_RAISEHAND = "RaiseHand";
    static constexpr std::string_view ANIM_VICTORY = "Victory";
    // The first place has no digit in its text, while the second and third end in 2 and 3.
    static constexpr std::string_view END_VICTORY_POS1 = "Character_Victory";
    static constexpr std::string_view END_VICTORY_POS3 = "Character_Victory3";
    static constexpr std::string_view END_VICTORY_POS2 = "Character_Victory2";
    // Not what PlayEndLost plays: that goes through PlayLostAnimation to "Lost".
    static constexpr std::string_view END_LOST = "End_lost";
    static constexpr std::string_view ANIM_LOST = "Lost";
    static constexpr std::string_view ANIM_TERRIFIED = "Terrified";
    static constexpr std::string_view ANIM_BURNING = "Burning";
    static constexpr std::string_view SHIELD_UP = "ShieldUp";
    static constexpr std::string_view ANIM_THROW_BUMERANG = "ThrowBumerang";
    static constexpr std::string_view ANIM_Catch_BUMERANG = "CatchBumerang";
    static constexpr std::string_view ANIM_Catch_BUMERANG_END = "CatchBumerang_End";
    static constexpr std::string_view ANIM_JUMP_HIGH = "Jump_High_NoY";
    static constexpr std::string_view ANIM_RUNNING = "Running";
    // Capitals differ between this text and the next, "Cambom" here and "CamBom" there.
    static constexpr std::string_view CHARACTER_IDLE_CAMBOM = "Character_Idle_Cambom";
    static constexpr std::string_view CHARACTER_RUN_CAMBOM = "Character_Run_CamBom";
    static constexpr std::string_view CHARACTER_DAPBOM = "Character_Dapbom";
    static constexpr std::string_view Jump_MidRanking = "Jump_MidRanking";
    // This state and MAINMENU_SELFIE have an effect in the click controller, which finds it by
    // comparing this text.
    static constexpr std::string_view MAINMENU_HON_GIO = "Character_HonGio";
    // With MAINMENU_VAY_TAY and MAINMENU_XOAY_NGUOI, one of the three that PlayMainMenuAnimation
    // draws from when it is given no name.
    static constexpr std::string_view MAINMENU_LAC_LU = "Character_LacLu";
    static constexpr std::string_view MAINMENU_SELFIE = "Character_Selfie";
    static constexpr std::string_view MAINMENU_VAY_TAY = "Character_VayTay";
    static constexpr std::string_view MAINMENU_XOAY_NGUOI = "Character_XoayNguoi";
    static constexpr std::string_view Dow_MidRanking = "Dow_MidRanking";
    // From here down, the states of special skins. The table of specials is also searched by these
    // texts, so no two may be equal, and none may be empty, which there means a plain skin.
    static constexpr std::string_view MenuSpecialWolf = "Character_WolfAni";
    // The text says nothing of the skin, so a search for the clip by the skin's name will not find
    // it.
    static constexpr std::string_view MenuSpecialPharaoh = "Take 001";
    static constexpr std::string_view MegaGreen = "MegaGreen";
    static constexpr std::string_view CaSauDo = "Character_Crocodile";
    static constexpr std::string_view Vampire = "Vampire";
    static constexpr std::string_view BumbleBee = "Bumbebee";
    static constexpr std::string_view RoboRed = "Robot_Red";
};

// Names for SetTrigger, not for Play. The length that SetTrigger answers with is looked up under
// the trigger's own text, so a trigger without a clip of that name gives 0 even if it starts an
// animation.
struct AnimatorParameter {
    // The same text as the state ANIM_RUNNING: ForcePlayRunAnimation plays the state directly,
    // while PlayRunAnimation sets this trigger.
    static constexpr std::string_view TRIGGER_RUNNING = "Running";
    static constexpr std::string_view TRIGGER_RUNNING_CAMBOMB = "RunningCamBomb";
    static constexpr std::string_view TRIGGER_IDLE = "Idle";
    static constexpr std::string_view TRIGGER_DEATH = "Die";
    static constexpr std::string_view TRIGGER_PUNCH = "Punch";
    static constexpr std::string_view TRIGGER_PUNCH_CAM_BOMB = "DapBomb";
    static constexpr std::string_view TRIGGER_PUNCH_RIGHT = "Punch_Right";
    static constexpr std::string_view TRIGGER_PUNCH_IDLE = "Punch_Idle";
    static constexpr std::string_view TRIGGER_PUNCH_IDLE_RIGHT = "Punch_Idle_Right";
    static constexpr std::string_view TRIGGER_BOMB_EXPLOSION = "Explosion";
    static constexpr std::string_view TRIGGER_BOMB_DAMAGED = "Damaged";
    // Set by itself in PlayDeathSquidGame, and one of three by chance in PlayDeathGemHunter.
    static constexpr std::string_view TRIGGER_DEATH_1 = "Death1";
    static constexpr std::string_view TRIGGER_DEATH_2 = "Death2";
    static constexpr std::string_view TRIGGER_DEATH_3 = "Death3";
    static constexpr std::string_view TRIGGER_STUN = "Stun";
    static constexpr std::string_view TRIGGER_STUN_END = "StunEnd";
    static constexpr std::string_view TRIGGER_SHOOT = "Shoot";
    static constexpr std::string_view TRIGGER_JUMP = "Jumping";
    static constexpr std::string_view TRIGGER_LANDING = "Landing";
};

}  // namespace game::core
