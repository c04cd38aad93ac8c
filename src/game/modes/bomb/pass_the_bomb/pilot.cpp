/*
 * Plays the local character through the same stick and punch button that a person uses. HotPotato
 * loops forever, waking after 0.1 to 0.3 seconds, and looks the player up afresh on each round, so
 * it copes with there being none yet. A holder chases the rival that NearestRival finds; anybody
 * else flees, wanders or rests.
 */
#include "game/modes/bomb/pass_the_bomb/pilot.h"

#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_player_controller.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace game::modes::pass_the_bomb {
namespace {

constexpr float kPunchReach = 1.6f;
constexpr float kKeepAway = 5;
constexpr float kArenaEdge = 7.5f;  // it turns back before the belts take it

// The camera looks along +x, with -z to its right.
Vec2 StickFor(Vec3 way) {
    // Height is dropped first. A way of (3, 0, 0) gives the stick (0, 1), straight up, and (0, 0,
    // -2) gives (1, 0), to the right.
    const Vec3 flat = Normalize(Flat(way));
    return {-flat.z, flat.x};
}

// Null when nobody else is still in. On equal distances the first one found stays.
Ref<DiBombPlayerController> NearestRival(const DiBombPlayerController& me) {
    Ref<DiBombPlayerController> nearest;
    for (const auto& other : GlobalGameManager::RoomController()->Participants<DiBombPlayerController>()) {
        if (other == &me || other->isPlayerFinish) continue;
        if (!nearest ||
            glm::distance(other->Position(), me.Position()) < glm::distance(nearest->Position(), me.Position()))
            nearest = other;
    }
    return nearest;
}

}  // namespace

Routine HotPotato() {
    for (;;) {
        co_await Seconds(Random::Range(0.1f, 0.3f));
        const auto me = GlobalGameManager::GetLocalPlayerController<DiBombPlayerController>();
        if (!me || me->isPlayerFinish) {
            Input::Instance().Steer(Vec2(0));
            continue;
        }
        const Vec3 at = me->Position();
        if (me->isHoldingBomb) {
            const auto rival = NearestRival(*me);
            if (!rival) continue;
            const Vec3 way = rival->Position() - at;
            Input::Instance().Steer(StickFor(way));
            // At about 0.2 seconds a round, a 0.6 chance means a punch roughly every third of a
            // second within reach.
            if (glm::length(Flat(way)) < kPunchReach && Random::Value() < 0.6f) (void)TapTarget("#Punch");
            continue;
        }
        const auto holder = me->Game().Holder();
        // Later rules override earlier ones: flight from a near holder replaces the wandering, and
        // the edge replaces both. At (8, 0, 1) the way becomes (-8, 0, -1), back to the centre,
        // even with the holder standing there.
        Vec3 way = Random::Value() < 0.5f ? Vec3(Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)) : Vec3(0);
        if (holder && glm::distance(holder->Position(), at) < kKeepAway) way = at - holder->Position();
        if (std::abs(at.x) > kArenaEdge || std::abs(at.z) > kArenaEdge) way = -at;
        Input::Instance().Steer(way == Vec3(0) ? Vec2(0) : StickFor(way));
    }
}

}  // namespace game::modes::pass_the_bomb
