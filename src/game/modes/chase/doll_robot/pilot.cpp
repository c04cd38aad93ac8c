/*
 * Drives the local player's runner through simulated input, as one coroutine that never ends. The
 * sign's "Stop" object switches it between two phases: running forward round obstacles while it is
 * inactive, and standing still while it is active. A random delay follows each switch.
 */
#include "game/modes/chase/doll_robot/pilot.h"

#include "game/core/match/game.h"
#include "game/modes/chase/doll_robot/squid_game_controller.h"
#include "game/modes/chase/doll_robot/squid_game_player_controller.h"
#include "platform/physics/queries.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace game::modes::doll_robot {
namespace {

// Four times in a hundred the delay is a full second; otherwise it lies between a quarter and half
// a second.
float ReactionTime() {
    const bool isDistracted = Random::Value() < 0.04f;
    return isDistracted ? 1 : Random::Range(0.25f, 0.5f);
}

// The nearest trap or rival in the runner's lane.
Ref<Collider> ObstacleAhead(const Object& runner) {
    for (const auto& collider : Physics::OverlapBox(runner.Position() + Vec3(0, 0.5f, 2), {0.7f, 0.4f, 1.6f})) {
        if (&collider->Self() == &runner) continue;
        if (collider->HasTag(GameTags::TRAP) || (collider->HasTag(GameTags::PLAYER_TAG) && collider->IsSolid()))
            return collider;
    }
    return nullptr;
}

void RunOn(const Object& runner) {
    const Ref<Collider> obstacle = ObstacleAhead(runner);
    if (!obstacle) return Input::Instance().Steer({0, 1});

    const Vec3 at = obstacle->Position();
    const bool isByTheFence = std::abs(at.x) > 3.8f;
    // By the fence it steers for the middle: an obstacle at x = 4.2 gives a side of -4.2, hence
    // -0.6. Elsewhere it steers away from the obstacle's centre.
    const float side = isByTheFence ? -at.x : runner.Position().x - at.x;
    Input::Instance().Steer({side < 0 ? -0.6f : 0.6f, 0.8f});
    const bool isInReach = obstacle->HasTag(GameTags::PLAYER_TAG) && glm::distance(at, runner.Position()) < 1.8f;
    // Rolled each frame in reach, so about three times a second at 60 frames.
    if (isInReach && Random::Value() < 0.05f) (void)TapTarget("#Punch");
}

}  // namespace

Routine CarefulRunner() {
    const Object& runner = GlobalGameManager::LocalPlayerController()->Self();
    const Object& red =
        GlobalGameManager::GetGameController<SquidGameController>()->squidGameUIController->signal->Find("Stop");
    for (;;) {
        for (; !red.IsActive(); co_await NextFrame()) RunOn(runner);
        for (float left = ReactionTime(); left > 0; left -= Time::Delta()) {
            RunOn(runner);
            co_await NextFrame();
        }
        Input::Instance().Steer(Vec2(0));
        while (red.IsActive()) co_await NextFrame();
        co_await Seconds(ReactionTime());
    }
}

}  // namespace game::modes::doll_robot
