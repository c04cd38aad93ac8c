/*
 * Chooses a bot's answer to the monster's turns and to obstacles, by level. The classes hold only
 * settings; the state, timers and direction live in the bot controller, which calls in here and is
 * driven back through SetDirection, ChangeState and ChangeToStay. A requested change may be
 * ignored there, for instance after the bot has finished.
 */
#include "game/modes/chase/obstacle_race/bots/monster_ai.h"

#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"
#include "game/modes/chase/obstacle_race/obstacles.h"

namespace game::modes::obstacle_race {
namespace {

using enum MonsterBotState;

}  // namespace

MonsterGameBotController& BaseMonsterAI::Bot() const {
    return *botController.As<MonsterGameBotController>();
}

bool BaseMonsterAI::Chance(float chance) {
    return Random::Value() < chance;
}

// A spotted bot is left alone, because its own timeout returns it to MOVING. Any other sets off at
// once, even out of an unfinished STAY.
void BaseMonsterAI::DetectMonsterTurnAway() {
    if (!Bot().IsSpotted()) Bot().ChangeState(MOVING);
}

void BaseMonsterAI::OnHitFinalBridgeTrigger(const std::vector<Ref<Object>>& rightPath) {
    Bot()._isInFinalBridge = true;
    Bot().ChangeState(IDLE);
    Bot().SetRightPath(rightPath, _timeRealizePath);
}

// Drawn at the start of the turn and again at its end, so at the default 0.7 a bot runs on through
// both with a chance of 0.3 x 0.3 = 0.09.
void EasyMonsterAI::MaybeStop() const {
    if (Chance(_percentStopWhenMonsterSpot)) Bot().ChangeState(IDLE);
}

void EasyMonsterAI::DetectMonsterAlreadyFocus() {
    Bot().ChangeState(IDLE);
}

void EasyMonsterAI::ProcessWhenMeetUmbrella(const MonsterUmbrella& /*umbrella*/) {
    Bot().ChangeToStay(timeStayWhenDogleMonster);
}

void EasyMonsterAI::ProcessWhenMeetFireBall(const MonsterFireBall& /*fireball*/) {
    Bot().ChangeToStay(timeStayWhenDogleMonster);
}

void NormalMonsterAI::DetectMonsterAlreadyTurnBack() {
    Bot().ChangeState(IDLE);
}

// Off the bridge a failed draw leaves the state as it is. A successful one stops the leader and
// sends the others running again.
void NormalMonsterAI::DetectMonsterAlreadyFocus() {
    if (Bot()._isInFinalBridge) return Bot().ChangeState(IDLE);
    if (Chance(_percentSmart)) Bot().ChangeState(Bot().IsFirstPlayer() ? IDLE : MOVING);
}

void NormalMonsterAI::ProcessWhenMeetUmbrella(const MonsterUmbrella& /*umbrella*/) {
    if (!Chance(_percentDodgeUmbrella)) return Bot().ChangeToStay(timeStayWhenDogleMonster);
    Bot().SetDirection(Bot().Position().x < 0 ? kRight : -kRight);
    if (!Bot().IsSpotted()) Bot().ChangeState(DODGE_UMBRELLA);
}

// Behind the fireball it waits; level with it or past it, it runs straight on. For a bot already
// MOVING, ChangeState returns early and so keeps the direction just set.
void NormalMonsterAI::ProcessWhenMeetFireBall(const MonsterFireBall& fireball) {
    if (Bot().Position().z < fireball.Position().z) return Bot().ChangeToStay(timeStayWhenDogleMonster);
    if (Bot().IsSpotted()) return;
    Bot().SetDirection(kForward);
    Bot().ChangeState(MOVING);
}

void NormalMonsterAI::OnHitFishTrigger(const Fish& /*fish*/) {
    Bot().ChangeToStay(_timeStopWhenMeetFish);
}

void NormalMonsterAI::OnHitSafeAreaInFinalBridgeTrigger() {
    Bot().ChangeToStay(timeStayInFinalBridge);
}

void HardMonsterAI::DetectMonsterAlreadyTurnBack() {
    Bot().ChangeState(IDLE);
}

void HardMonsterAI::DetectMonsterAlreadyFocus() {
    if (Bot()._isInFinalBridge || Bot().IsFirstPlayer()) return Bot().ChangeState(IDLE);
    if (Chance(0.5f)) Bot().ChangeState(MOVING);
}

void HardMonsterAI::ProcessWhenMeetUmbrella(const MonsterUmbrella& umbrella) {
    const UmbrelaDirection way = umbrella.currDirection;
    if (way == UmbrelaDirection::LEFT || way == UmbrelaDirection::RIGHT)
        return Bot().ChangeToStay(timeStayWhenDogleMonster);
    if (way != UmbrelaDirection::DOWN) return;
    Bot().SetDirection(Bot().Position().x < umbrella.Position().x ? -kRight : kRight);
    if (!Bot().IsSpotted()) Bot().ChangeState(DODGE_UMBRELLA);
}

// Once level or past, it runs on. Behind the fireball it waits half the time, and otherwise
// sidesteps against the fireball's motion: one moving right sends it left.
void HardMonsterAI::ProcessWhenMeetFireBall(const MonsterFireBall& fireball) {
    if (Bot().Position().z >= fireball.Position().z) {
        Bot().SetDirection(kForward);
    } else if (Chance(0.5f)) {
        return Bot().ChangeToStay(timeStayWhenDogleMonster);
    } else {
        Bot().SetDirection(fireball.IsMovingRight() ? -kRight : kRight);
    }
    if (!Bot().IsSpotted()) Bot().ChangeState(MOVING);
}

void HardMonsterAI::OnHitFishTrigger(const Fish& fish) {
    if (fish.isFlying) Bot().ChangeToStay(_timeStopWhenMeetFish);
}

void HardMonsterAI::OnHitSafeAreaInFinalBridgeTrigger() {
    if (Bot().IsBlueTrapDanger()) Bot().ChangeToStay(timeStayInFinalBridge);
}

}  // namespace game::modes::obstacle_race
