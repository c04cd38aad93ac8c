/*
 * Runs a bot one state at a time: entry picks a goal and raises the update flag, Tick moves the
 * bot toward that goal, and arriving, losing it or running out of time hands the choice back to
 * the controller. Tick lowers update before it calls NextState or SetState, because that call may
 * enter a state, even the same one, whose entry raises the flag again. Lowering it afterwards
 * would freeze the state just entered. Hunting ends in a shot and picks no next state itself.
 */
#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_states.h"

#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_controller.h"

namespace game::modes::gem_hunter {
namespace {

constexpr float kReach = 0.5f;  // near enough to a spot or a gem

// Height is left out, so a gem or spot a little above or below the bot's origin can still be
// reached.
float FlatDistance(Vec3 from, Vec3 to) {
    return glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

// The idle timer starts at this value, so a larger draw means a shorter wait: an Idot that draws
// 0.3 stands for 5 - 0.3 = 4.7 seconds.
float HeadStart(BotType type) {
    switch (type) {
        case BotType::Farmmer:
            return Random::Range(0.f, 0.2f);
        case BotType::Hunter:
            return Random::Range(0.f, 0.15f);
        case BotType::Idot:
            return Random::Range(0.15f, 0.35f);
        case BotType::Normal:
            return Random::Range(0.1f, 0.3f);
        case BotType::Hard:
            return Random::Range(0.f, 0.25f);
    }
    return 0;
}

// The chance that a bot of this type runs on to another spot once it has arrived.
float RunOnChance(BotType type) {
    switch (type) {
        case BotType::Idot:
            return 0.7f;
        case BotType::Normal:
            return 0.5f;
        default:
            return 0;
    }
}

}  // namespace

void BotGemHunterIdleState::OnStateEnter() {
    timer = HeadStart(character.botType);
    update = true;
}

void BotGemHunterIdleState::Tick() {
    if (!update) return;
    character.ChangeToIdle();
    timer += Time::Delta();
    if (timer < totalTimeIdle) return;
    update = false;
    character.NextState();
}

void BotGemHunterRunawayState::OnStateEnter() {
    nextDestination = character.GetRandomPosRun();
    update = true;
    timer = 0;
}

void BotGemHunterRunawayState::Tick() {
    if (!update) return;
    if (FlatDistance(character.Position(), nextDestination) < kReach) {
        update = false;
        character.ChangeToIdle();
        return Arrive();
    }
    character.ChangeToMove();
    character.MoveByDirection(nextDestination);
    timer += Time::Delta();
    if (timer < totalTimeRun) return;
    update = false;
    character.NextState();
}

void BotGemHunterRunawayState::Arrive() {
    // Running on calls the entry directly, which draws a new spot and restarts the time limit
    // without the controller choosing a state.
    if (Random::Value() < RunOnChance(character.botType)) return OnStateEnter();
    character.NextState();
}

void BotGemHunterCollectingGemState::OnStateEnter() {
    target = character.GetTargetGem();
    update = static_cast<bool>(target);
    if (!target) character.NextState();
}

void BotGemHunterCollectingGemState::Tick() {
    if (!update) return;
    if (target && FlatDistance(character.Position(), target->Position()) > kReach) {
        character.ChangeToMove();
        character.MoveByDirection(target->Position());
        return;
    }
    // Here the gem is either within reach or gone. Only a reached one uses up stateForce: from 2,
    // the first leaves 1 and collecting goes on, the second leaves 0 and the controller chooses.
    update = false;
    if (target) {
        character.stateForce = character.stateForce - 1;
        if (character.stateForce <= 0) return character.NextState();
        return character.SetState("gemCollect");
    }
    character.SetState(character.GetTargetGem() ? "gemCollect" : "hunter");
}

void BotGemHunterHuntingOtherPlayerState::OnStateEnter() {
    target = character.GetTarGetPlayer(300);
    // Read once, so a change to attackRange during the chase has no effect on it.
    range = character.attackRange;
    update = target && !target->isInGrass;
    if (!update) character.NextState();
}

void BotGemHunterHuntingOtherPlayerState::Tick() {
    if (!update) return;
    // A target that is lost or hides in grass also counts as reached, to end the chase; the check
    // further down keeps the bot from shooting at it.
    const bool reached =
        !target || target->isInGrass || FlatDistance(character.Position(), target->Position()) <= range;
    if (!reached) {
        character.ChangeToMove();
        character.MoveByDirection(target->Position());
        return;
    }
    update = false;
    if (!target || target->isInGrass) return character.NextState();
    character.targetShoot = target;
    character.ChangeToIdle();
    character.Shoot();
}

}  // namespace game::modes::gem_hunter
