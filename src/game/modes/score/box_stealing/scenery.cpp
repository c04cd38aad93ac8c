/*
 * Moves scenery from cached or timed values and passes thieves between paired holes. Spinning and
 * bobbing need no word from other devices. A hole claims a thief by setting its IsInHold, then a
 * routine hides it, drops it below ground and brings it up at the other hole, where walking out
 * clears the flag.
 */
#include "game/modes/score/box_stealing/scenery.h"

#include "game/modes/score/box_stealing/bot_controller.h"
#include "game/modes/score/box_stealing/player.h"

namespace game::modes::box_stealing {

void Rotor::SetDirection(Vec3 newDirection, float newSpeed) {
    direction = newDirection;
    speed = newSpeed;
    // The per-frame turn reads only this product, so direction or speed set directly after
    // creation changes nothing.
    _angular = direction * speed;
}

void Oscillation::OnStart() {
    if (!std::exchange(hasStartPosition, true)) _startPosition = Self().Position();
}

void Oscillation::OnEnable() {
    if (!std::exchange(hasStartPosition, true)) _startPosition = Self().Position();
    // Enabling again restarts the swing but keeps the first position, so the centre can't drift.
    _startTime = Time::Now();
    if (glm::length(direction) > 0) direction = glm::normalize(direction);
}

void Oscillation::OnUpdate() {
    // With phase 0 and amplitude 0.2 it starts 0.2 along direction, and at 180 degrees is 0.2 the
    // other way.
    const float phase = startPhase + angularSpeed * static_cast<float>(Time::Now() - _startTime);
    Self().SetPosition(_startPosition + direction * (amplitude * std::cos(glm::radians(phase))));
}

namespace {

Ref<Player> Passer(const Collider& other) {
    return other.HasTag(GAME_TAGS::Player) ? other.Self().GetComponent<Player>() : nullptr;
}

}  // namespace

void Hold::OnTriggerEnter(Collider& other) {
    const auto player = Passer(other);
    // Still set on surfacing, the flag stops the other hole from sending the thief straight back.
    if (!player || player->IsInHold) return;
    if (player->HasAuthority() && !player->IsBot()) {
        player->IsInHold = true;
        player->LastHold = this;
        StartRoutine(IEPass(player));
    } else if (player->IsBot() && player->IsServer()) {
        player->IsInHold = true;
        if (const auto bot = player->botController.As<BotController>()) bot->HoldHandler(*this);
    }
}

// Leaving the hole it came up from frees the thief for the next one.
void Hold::OnTriggerExit(Collider& other) {
    const auto player = Passer(other);
    if (player && player->LastHold.Get() != this) player->IsInHold = false;
}

Routine Hold::IEPass(Ref<Player> player) {
    player->SetActiveOnServer(false);
    const Vec3 target{otherHold->Position().x, player->Position().y, otherHold->Position().z};
    player->ChangePositionOnServer(target - Vec3(0, 10, 0));
    co_await Seconds(delayTime);
    // The thief may be destroyed during the wait.
    if (!player) co_return;
    player->ChangePositionOnServer(target);
    player->SetActiveOnServer(true);
}

}  // namespace game::modes::box_stealing
