/*
 * Plays the local thief by steering the input, as a person would. Every 0.1 to 0.3 seconds
 * GreedyThief aims at its own house while it carries a box, and otherwise at the box that Goal
 * finds cheapest. It never picks up or stores anything itself: Player::OnTriggerEnter does that on
 * contact.
 */
#include "game/modes/score/box_stealing/pilot.h"

#include "game/core/match/game.h"
#include "game/modes/score/box_stealing/cuop_qua_game_controller.h"
#include "game/modes/score/box_stealing/player.h"
#include "platform/ui/input.h"

namespace game::modes::box_stealing {
namespace {

// Free boxes first, then any it may take, the nearest of each.
Ref<Box> Goal(const Player& thief) {
    Ref<Box> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const auto& box : BoxServices::Instance()->AllBoxList) {
        if (!box || !thief.MayHold(*box)) continue;
        // A box that has been stored counts as 12 units farther, which is a handicap and not a
        // bar: one 2 units away costs 14 and beats a free one at 15.
        const float cost = glm::distance(box->Position(), thief.Position()) + (box->MySlot ? 12.f : 0.f);
        if (cost < bestCost) {
            bestCost = cost;
            best = box;
        }
    }
    return best;
}

void SteerTo(const Player& thief, Vec3 target) {
    const Vec3 way = target - thief.Position();
    const Vec2 flat(way.x, way.z);
    // Height is ignored, and within 0.3 units the stick is let go, which also avoids normalizing a
    // zero vector.
    Input::Instance().Steer(glm::length(flat) > 0.3f ? glm::normalize(flat) : Vec2(0));
}

}  // namespace

Routine GreedyThief() {
    const auto thief = GlobalGameManager::GetLocalPlayerController<Player>();
    for (;;) {
        co_await Seconds(Random::Range(0.1f, 0.3f));  // a person's reaction, now and then
        // Tested after each wait, since the thief may have gone in the meantime.
        if (!thief) co_return;
        if (thief->BoxInHand) {
            if (const auto home = thief->House()) SteerTo(*thief, home->Position());
            continue;
        }
        const auto goal = Goal(*thief);
        if (!goal) {
            Input::Instance().Steer(Vec2(0));
            continue;
        }
        SteerTo(*thief, goal->Position());
    }
}

}  // namespace game::modes::box_stealing
