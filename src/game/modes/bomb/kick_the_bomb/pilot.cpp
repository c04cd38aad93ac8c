#include "game/modes/bomb/kick_the_bomb/pilot.h"

#include "game/core/match/game.h"
#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace game::modes::kick_the_bomb {
namespace {

// The yard inside its walls, a little in from them.
constexpr float kHalfWidth = 6.5f;
constexpr float kHalfDepth = 10.5f;
// A careful player leaves a blast's reach, and a good step beyond it, once a fuse has this long left.
constexpr float kFleeSeconds = 3;
constexpr float kFleeMargin = 2.6f;
// And steps out of the line of a kicked bomb that comes about this way, from this far.
constexpr float kDodgeReach = 9;
constexpr float kDodgeCone = 0.6f;  // the cosine of the angle off its line

struct Sight {
    Ref<BombController> nearest;  // the nearest one that can still be kicked
    Vec3 away{0};                 // the sum of the ways out of the blasts about to go off
};

Sight Look(Vec3 at) {
    Sight sight;
    float nearest = 1e9f;
    for (const Ref<Object>& object : FindWithTag(GameTags::BOMB_TAG)) {
        const auto bomb = object->GetComponent<BombController>();
        if (!bomb || bomb->isExplored) continue;
        const Vec3 where = bomb->IsGrounded ? bomb->Position() : bomb->targetPos.Get();
        const Vec3 offset = Flat(at - where);
        const float distance = glm::length(offset);
        const float secondsLeft = bomb->currTimeExplosion / bomb->timeSpeed;
        const Vec3 way = distance > 0.01f ? offset / distance : Vec3(1, 0, 0);
        if (secondsLeft < kFleeSeconds && distance < bomb->BlastRadius() + kFleeMargin) {
            sight.away += way;
        } else if (bomb->IsMoving() && distance < kDodgeReach && glm::dot(bomb->Self().Forward(), way) > kDodgeCone) {
            // A kicked bomb on its way here: step out of its line.
            const Vec3 side = glm::cross(bomb->Self().Forward(), kUp);
            sight.away += glm::dot(side, way) >= 0 ? side : -side;
        } else if (bomb->IsGrounded && secondsLeft > 1 && distance < nearest) {
            nearest = distance;
            sight.nearest = bomb;
        }
    }
    return sight;
}

// Back toward the middle when the walls are near.
Vec3 KeepInside(Vec3 way, Vec3 at) {
    if (std::abs(at.x) > kHalfWidth) way.x = -at.x;
    if (std::abs(at.z) > kHalfDepth) way.z = -at.z;
    return Normalize(Flat(way));
}

void Steer(Vec3 way) {
    Input::Instance().Steer({way.x, way.z});
}

}  // namespace

Routine CarefulKicker() {
    const auto player = GlobalGameManager::GetLocalPlayerController<KickBombGamePlayerController>();
    Vec3 wander{0};
    float wanderLeft = 0;
    for (;;) {
        co_await Seconds(Random::Range(0.12f, 0.3f));  // a person's glance
        if (!player || player->IsDie()) {
            Steer(Vec3(0));
            continue;
        }
        const Vec3 at = player->Position();
        const Sight sight = Look(at);
        if (sight.away != Vec3(0)) {
            Steer(KeepInside(sight.away, at));
            continue;
        }
        if (sight.nearest) {
            const Vec3 toBomb = Flat(sight.nearest->Position() - at);
            if (glm::length(toBomb) < 1.8f) {
                Steer(Normalize(toBomb));
                (void)TapTarget("#Kick");
                continue;
            }
        }
        if ((wanderLeft -= 0.2f) <= 0) {
            wanderLeft = Random::Range(1.f, 3.f);
            wander = Random::Value() < 0.3f ? Vec3(0) : Vec3(Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f));
        }
        Steer(wander == Vec3(0) ? Vec3(0) : KeepInside(wander, at));
    }
}

}  // namespace game::modes::kick_the_bomb
