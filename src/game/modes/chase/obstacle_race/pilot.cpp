/*
 * Plays the local racer by steering the input each frame while it runs. WaryRunner cycles between
 * running until the warning sign shows, running on for a reaction time, and standing until the
 * monster's gaze has come and gone. WayPast picks the steering from what lies ahead, where x is
 * sideways and y is along the track.
 */
#include "game/modes/chase/obstacle_race/pilot.h"

#include "game/modes/chase/obstacle_race/monster_game_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"
#include "game/modes/chase/obstacle_race/obstacles.h"
#include "platform/physics/queries.h"
#include "platform/ui/input.h"

namespace game::modes::obstacle_race {
namespace {

float ReactionTime() {
    const bool isDistracted = Random::Value() < 0.05f;
    return isDistracted ? 1.2f : Random::Range(0.2f, 0.45f);
}

// What is just ahead in the runner's way, and what it does about it.
Vec2 WayPast(const Object& runner) {
    const Vec3 at = runner.Position();
    for (const auto& collider : Physics::OverlapBox(at + Vec3(0, 0.8f, 2.2f), {1.1f, 1.2f, 1.8f})) {
        const Object& thing = collider->Self();
        if (thing.GetComponent<MonsterFireBall>() || thing.GetComponent<MonsterUmbrella>()) {
            const float side = at.x - thing.Position().x;
            const bool isByTheSide = std::abs(at.x) > 3.4f;
            // Swerves away from the thing while backing off slightly: at x = 1 with a ball at 1.5
            // it steers to -1. Near an edge it heads for the middle instead, whichever side the
            // thing is on.
            return {isByTheSide ? (at.x > 0 ? -1.f : 1.f) : (side < 0 ? -1.f : 1.f), -0.2f};
        }
        // Bars and fish leave room only by waiting.
        if (thing.GetComponentInParent<RotateTrap>() || thing.GetComponent<Fish>()) return Vec2(0);
    }
    // Back to the middle of the narrow bridges.
    const bool isOnABridge = (at.z > 61 && at.z < 79) || (at.z > 83 && at.z < 102);
    return {isOnABridge ? std::clamp(-at.x, -0.6f, 0.6f) : 0.f, 1};
}

// Both references must outlive the routine. A lambda passed in the awaiting expression does, since
// the temporary lives until that co_await ends.
Routine RunUntil(const Object& runner, const std::function<bool()>& stop) {
    for (; !stop(); co_await NextFrame()) Input::Instance().Steer(WayPast(runner));
}

}  // namespace

Routine WaryRunner() {
    const Object& runner = GlobalGameManager::LocalPlayerController()->Self();
    MonsterGameController& game = *GlobalGameManager::GetGameController<MonsterGameController>();
    const Object& warning = *game.monsterUIController->countDownSign;
    const Object& gaze = game.monster->_fieldOfView->Self();
    for (;;) {
        co_await RunUntil(runner, [&] { return warning.IsActive(); });
        for (float left = ReactionTime(); left > 0; left -= Time::Delta()) {
            Input::Instance().Steer(WayPast(runner));
            co_await NextFrame();
        }
        // The gaze comes on some time after the warning, so it is awaited first; waiting just for
        // it to be off could end at once.
        Input::Instance().Steer(Vec2(0));
        while (!gaze.IsActive()) co_await NextFrame();
        while (gaze.IsActive()) co_await NextFrame();
        co_await Seconds(ReactionTime());
    }
}

}  // namespace game::modes::obstacle_race
