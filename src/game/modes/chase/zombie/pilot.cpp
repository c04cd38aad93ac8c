/*
 * Plays for the local player through the same input as a person, by stick and by tapping the tree
 * button. Survivor wakes several times a second, begins with a wandering direction and a push from
 * the walls, and replaces it with a run at prey or away from zombies. The helpers only measure and
 * compute, and Survivor does the acting.
 */
#include "game/modes/chase/zombie/pilot.h"

#include "game/core/match/base_room_controller.h"
#include "game/modes/chase/zombie/zombie_controller.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "game/modes/chase/zombie/zombie_player_controller.h"
#include "game/modes/chase/zombie/zombie_spawner.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace game::modes::zombie {
namespace {

constexpr float kDanger = 3.5f;  // a zombie this near is worth a tree
constexpr float kWary = 11;      // and one this near worth running from

struct Nearest {
    Vec3 at{0};
    float distance = std::numeric_limits<float>::infinity();
};

// Away from every zombie that it can see, the nearer the more, as this phone has them.
struct Danger {
    Vec3 away{0};
    float nearest = std::numeric_limits<float>::infinity();
};

Danger Zombies(const ZombiePlayerController& me) {
    Danger danger;
    for (const Ref<Object>& zombie : FindWithTag("Zombie")) {
        if (zombie.Get() == &me.Self() || !zombie->IsActive()) continue;
        const Vec3 from = Flat(me.Position() - zombie->Position());
        const float distance = glm::length(from);
        danger.nearest = std::min(danger.nearest, distance);
        // The offset over its squared length has a length of one over the distance: 0.5 for a
        // zombie 2 away, 0.1 for one 10 away. One right on top is left out, as the division would
        // fail, but still counts as nearest.
        if (distance < kWary && distance > 1e-3f) danger.away += from / (distance * distance);
    }
    return danger;
}

Nearest NearestPrey(const ZombiePlayerController& me) {
    Nearest nearest;
    for (const auto& other : GlobalGameManager::RoomController()->Participants<ZombiePlayerController>()) {
        if (!other->IsPrey() || other == &me) continue;
        const float distance = glm::distance(other->Position(), me.Position());
        if (distance < nearest.distance) nearest = {other->Position(), distance};
    }
    return nearest;
}

// Away from the walls, more so the nearer they are.
Vec3 WallPush(const ZombieGameController& game, Vec3 at) {
    const Vec3 inside = game.ClampPointInsideMap(at);
    return (inside - at) * 0.6f +
           (at.z > -4 && at.z < 4 && at.x < 4.5f ? Vec3(0, 0, at.z > 0 ? 0.4f : -0.4f) : Vec3(0));
}

Vec2 Stick(Vec3 way) {
    const Vec3 flat = Flat(way);
    // Too short a direction lets go of the stick, since it cannot be normalized.
    if (glm::length(flat) < 1e-3f) return Vec2(0);
    const Vec3 unit = Normalize(flat);
    return {unit.x, unit.z};
}

}  // namespace

Routine Survivor() {
    const auto me = GlobalGameManager::GetLocalPlayerController<ZombiePlayerController>();
    const auto game = GlobalGameManager::GetGameController<ZombieGameController>();
    Vec3 wander = Flat(Random::InsideUnitSphere());
    for (;; co_await Seconds(Random::Range(0.12f, 0.3f))) {
        // Either may have gone during the wait, so both are tested on every round.
        if (!me || !game) co_return;
        // At one chance in twenty and about 0.21 seconds a round, the direction lasts some four
        // seconds on average.
        if (Random::Value() < 0.05f) wander = Flat(Random::InsideUnitSphere());
        const Vec3 at = me->Position();
        Vec3 way = wander + WallPush(*game, at) * 2.f;
        if (me->IsZombie()) {
            const Nearest prey = NearestPrey(*me);
            // Without prey the distance is infinite, so this test also keeps the unset position
            // from being used.
            if (prey.distance < 60) way = (prey.at - at) + WallPush(*game, at);
        } else if (!me->IsTree()) {
            const Danger danger = Zombies(*me);
            if (danger.nearest < kDanger && Random::Value() < 0.7f) (void)TapTarget("#Tree");
            if (danger.away != Vec3(0)) way = Normalize(danger.away) * 2.f + WallPush(*game, at) * 1.5f;
        }
        Input::Instance().Steer(Stick(way));
    }
}

}  // namespace game::modes::zombie
