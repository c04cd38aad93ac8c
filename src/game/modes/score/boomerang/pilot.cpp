#include "game/modes/score/boomerang/pilot.h"

#include "game/core/match/global_game_manager.h"
#include "game/modes/score/boomerang/bumerang_game_controller.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/bumerang_ui_controller.h"
#include "game/modes/score/boomerang/target_monster.h"
#include "game/modes/shared/cooldown_button.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace game::modes::boomerang {
namespace {

constexpr float kReleaseDelay = 0.22f;  // seconds from the tap to the boomerang's leaving the hand
constexpr float kHitReach = 0.6f;       // across the lane, the boomerang and a part meet this near, with a margin
// How far ahead it weighs a better throw against the one it has now.
constexpr std::array kLookAheads{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f};

// The points of the part that a hit would knock off now, as its stack shows.
int NextPoints(const TargetMonster& pillar, int hitsBefore) {
    const int index = pillar.hitPartIndex + hitsBefore;
    if (index < 0 || index >= static_cast<int>(pillar.listBodyPart.size())) return 0;
    const auto& part = pillar.listBodyPart[index];
    if (!part) return 0;
    switch (part->targetPartType) {
        case TargetPartType::BOMB:
            return TargetMonster::BOMB_SCORE;
        case TargetPartType::RABIT:
            return TargetMonster::RABBIT_SCORE;
        default:
            return TargetMonster::BALL_SCORE;
    }
}

struct Meeting {
    const TargetMonster* pillar = nullptr;
    float at = 1e9f;  // seconds from now
};

// The first pillar in the boomerang's way on one leg: the leg crosses the lanes from `fromZ` to `toZ`, leaving
// `leaves` seconds from now.
Meeting FirstInTheWay(const std::vector<Ref<TargetMonster>>& pillars, float lineX, float fromZ, float toZ, float leaves,
                      float speed) {
    Meeting first;
    for (const Ref<TargetMonster>& pillar : pillars) {
        if (pillar->isDeath || !pillar->isMoving) continue;
        const Vec3 where = pillar->Self().Position();
        if ((where.z - fromZ) * (toZ - where.z) < 0) continue;  // not between the ends of the leg
        const float when = leaves + std::abs(where.z - fromZ) / speed;
        const float x = where.x + (pillar->isMoveRight ? 1.f : -1.f) * pillar->moveSpeed * when;
        if (std::abs(x - lineX) < kHitReach && when < first.at) first = {pillar.Get(), when};
    }
    return first;
}

// What a throw `after` seconds from now would score, out and back, by where the pillars will be when it gets there.
int ValueOfThrow(const BumerangController& bumerang, const std::vector<Ref<TargetMonster>>& pillars, float after) {
    const Vec3 from = bumerang.Position();
    const float ahead = bumerang.Self().Forward().z >= 0 ? 1.f : -1.f;
    const float farZ = from.z + ahead * bumerang.moveSpeed * bumerang.timeMoveForward;
    const float leaves = after + kReleaseDelay;
    const Meeting out = FirstInTheWay(pillars, from.x, from.z, farZ, leaves, bumerang.moveSpeed);
    const float turns = leaves + bumerang.timeMoveForward + bumerang.timeStop;
    const Meeting back = FirstInTheWay(pillars, from.x, farZ, from.z, turns, bumerang.moveSpeed);
    int points = out.pillar ? NextPoints(*out.pillar, 0) : 0;
    if (back.pillar) {
        const bool same = back.pillar == out.pillar;
        const bool gone = same && points != TargetMonster::BALL_SCORE;
        if (!gone && (!same || back.at - out.at > out.pillar->canGetHitCooldown))
            points += NextPoints(*back.pillar, same ? 1 : 0);
    }
    return points;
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
        co_await Seconds(Random::Range(0.04f, 0.1f));
        if (!thrower || !thrower->bumerang) co_return;
        const auto game = BumerangGameController::Instance();
        const auto ui = game ? game->bumerangUIController : nullptr;
        // The dial on the button shows when it may throw again.
        if (!ui || !ui->throwBumerangButton || !ui->throwBumerangButton->CanClick() || thrower->bumerang->isMoving)
            continue;
        const std::vector<Ref<TargetMonster>> pillars = FindComponents<TargetMonster>();
        const int now = ValueOfThrow(*thrower->bumerang, pillars, 0);
        if (now <= 0) continue;
        // Worth waiting a moment for the bunny, or for a stack that has no bomb in front.
        const bool better = std::ranges::any_of(
            kLookAheads, [&](float after) { return ValueOfThrow(*thrower->bumerang, pillars, after) > now; });
        if (better) continue;
        // A person's tap is not quite on time.
        co_await Seconds(Random::Value() < 0.1f ? Random::Range(0.1f, 0.3f) : Random::Range(0.f, 0.05f));
        Throw();
        co_await Seconds(0.5);
    }
}

}  // namespace game::modes::boomerang
