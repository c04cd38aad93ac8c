/*
 * Flies characters between the posts recorded at the start. Move starts a routine that plays the
 * animations, and this starts a second one for the path, so the two run side by side and are
 * matched only by their durations. The caller's callbacks mark the take-off and the touchdown.
 */
#include "game/core/board/room_projector_group.h"

#include "platform/engine/tween.h"

namespace game::core {
namespace {

constexpr float kFlightHeight = 6;
constexpr float kClimbSeconds = 1.25f;

// Moves the object along a quarter circle in time: quick at the ground, and hanging at the top.
RoutineHandle Climb(Actor& owner, const Ref<Object>& object, Vec3 ground, float from, float to) {
    const auto place = [=](float progress) {
        // Halfway, left is 0.5 and the height 6 * sqrt(0.75), about 5.2. Running progress from 1
        // to 0 gives the fall.
        const float left = 1 - progress;
        object->SetPosition(ground + kUp * kFlightHeight * std::sqrt(1 - left * left));
    };
    return Tween(owner, from, to, place, {.seconds = kClimbSeconds, .ease = Ease::Linear});
}

}  // namespace

RoomProjectorGroup& RoomProjectorGroup::Wire(Object& object) {
    auto& group = object.Add<RoomProjectorGroup>();
    for (Object& child : object.Children()) {
        group.listCharProjections.emplace_back(RoomCharacterProjectionPot::Wire(child));
    }
    return group;
}

RankingAnimatorState RoomProjectorGroup::GetRank(int slot) {
    using enum RankingAnimatorState;
    constexpr std::array poses{WinPos1, WinPos2, WinPos3, Lose, Lose, Lose};
    // Slots 3 to 5 lose. Any other slot outside the table gives Normal, for which CallRepeating
    // throws.
    return slot >= 0 && slot < std::ssize(poses) ? poses[slot] : Normal;
}

void RoomProjectorGroup::OnStart() {
    // Recorded once, so a slot keeps its post after its character has flown off. Before this has
    // run, the lookups in IEFly throw.
    for (const auto& pot : listCharProjections) listPost.push_back(pot->Position());
}

void RoomProjectorGroup::Move(std::function<void()> startFly, int id, int slot, std::function<void()> endFly) {
    StartRoutine(MoveIe(std::move(startFly), id, slot, std::move(endFly)));
}

Routine RoomProjectorGroup::MoveIe(std::function<void()> startFly, int id, int slot, std::function<void()> endFly) {
    const Ref<RoomCharacterProjectionPot> pot = listCharProjections.at(id);
    startFly();
    pot->PlayAnimFlyUp();
    co_await Seconds(0.5);
    // Started, not awaited, so that the landing can overlap the fall. The flight takes 2.5 seconds
    // and touches down about 3 seconds after the start; the landing animation begins at 2.75 and
    // the final pose at 3.75.
    StartRoutine(IEFly(id, slot, std::move(endFly)));
    // The landing begins while the character is still falling.
    co_await Seconds(2.25);
    pot->PlayAnimFlyDown();
    co_await Seconds(1);
    pot->PlayAnimWithRank(GetRank(slot));
}

Routine RoomProjectorGroup::IEFly(int id, int slot, std::function<void()> endFly) {
    const Ref<Object> flier = listCharProjections[id]->Self();
    co_await Climb(*this, flier, listPost.at(id), 0, 1);
    // It crosses over out of sight.
    co_await Climb(*this, flier, listPost.at(slot), 1, 0);
    endFly();
}

}  // namespace game::core
