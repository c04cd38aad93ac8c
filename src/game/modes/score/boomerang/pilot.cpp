#include "game/modes/score/boomerang/pilot.h"

#include "game/core/match/global_game_manager.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/target_monster.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace game::modes::boomerang {
namespace {

constexpr float kReleaseDelay = 0.22f;  // seconds from the tap to the boomerang's leaving the hand

// A pillar whose part at the hit height will be in the boomerang's way when it gets there.
bool IsInLine(const BumerangPlayerController& thrower, const TargetMonster& pillar) {
    if (pillar.isDeath || !pillar.isMoving || !thrower.bumerang) return false;
    const Vec3 from = thrower.bumerang->Position();
    const Vec3 at = pillar.Self().Position();
    const float flight = std::abs(at.z - from.z) / thrower.bumerang->moveSpeed + kReleaseDelay;
    const float arrivesAt = at.x + (pillar.isMoveRight ? 1.f : -1.f) * pillar.moveSpeed * flight;
    return std::abs(arrivesAt - from.x) < 0.5f;
}

bool AnyInLine(const BumerangPlayerController& thrower) {
    return std::ranges::any_of(FindComponents<TargetMonster>(),
                               [&](const auto& pillar) { return IsInLine(thrower, *pillar); });
}

void Throw() {
    // Half the throws are taps on the open field.
    if (Random::Value() < 0.5f || !TapTarget("#Throw")) {
        Input::Instance().PressFinger(0, {540, 900});
        Input::Instance().LiftFinger(0, {540, 900});
    }
}

}  // namespace

Routine Thrower() {
    const auto thrower = GlobalGameManager::GetLocalPlayerController<BumerangPlayerController>();
    for (;;) {
        co_await Seconds(Random::Range(0.05f, 0.15f));
        if (!thrower) co_return;
        if (!AnyInLine(*thrower) && Random::Value() > 0.01f) continue;
        // A person's reaction, sometimes slow enough to miss.
        co_await Seconds(Random::Value() < 0.2f ? Random::Range(0.2f, 0.6f) : 0.f);
        Throw();
        co_await Seconds(0.5);
    }
}

}  // namespace game::modes::boomerang
