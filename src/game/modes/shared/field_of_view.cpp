/*
 * Keeps a view cone turned with the monster's head and tells the characters inside it that they
 * are seen. The two flags switch turning and spotting separately on each frame. Focusing runs as a
 * routine over several frames, narrowing and turning the same object whose mesh corners
 * DetectPlayer tests, so a narrowed cone also spots less.
 */
#include "game/modes/shared/field_of_view.h"

#include "game/core/match/base_room_controller.h"
#include "game/core/players/base_bot_controller.h"
#include "game/foundation/math_helper.h"

namespace game::modes {

void FieldOfView::OnUpdate() {
    // Only the yaw is taken, so the cone stays flat. The 90 degrees bring the cone's +z onto the
    // bone's -x.
    if (isMonsterRotating) Self().SetLocalRotation(Euler({0, EulerAngles(targetBoneTransform->Rotation()).y - 90, 0}));
    if (isStartEliminateTarget) Spot();
}

void FieldOfView::Spot() const {
    for (const auto& player : GlobalGameManager::RoomController()->Participants()) {
        // Each device tests only the characters that it controls, so the others are left to their
        // own devices.
        if (!player->IsControlledHere() || !DetectPlayer(player->Self())) continue;
        // The result is used unchecked, so whichever controller is chosen here must implement
        // ISpottable.
        const auto spotted = player->IsBot() ? player->botController.As<ISpottable>() : player.As<ISpottable>();
        spotted->SpottedByMonster();
    }
}

bool FieldOfView::DetectPlayer(const Object& player) const {
    const auto corner = [this](int index) { return meshFilter->Self().ToWorld(meshFilter->path.at(index)); };
    return MathHelper::PointInTriangle(player.Position(), corner(0), corner(2), corner(1));
}

Ref<Object> FieldOfView::FindTheClosetPlayerToTheMonster() const {
    auto players = GlobalGameManager::RoomController()->Participants();
    std::erase_if(players, [](const auto& player) { return player->isPlayerFinish.Get(); });
    // Must come before the rotation below, since an empty list has no last element to bring
    // forward.
    if (players.empty()) return nullptr;

    // The last one wins a tie, and after that the earliest.
    std::ranges::rotate(players, players.end() - 1);
    const auto distance = [this](const auto& player) { return glm::distance(player->Position(), Position()); };
    return std::ranges::min(players, {}, distance)->Self();
}

void FieldOfView::FocusPlayer(const Object& target) {
    if (NetworkServer::Active()) OnMonsterStartFocus();
    // The direction is fixed here: if the target moves on, the cone does not follow.
    // isMonsterRotating should be off meanwhile, as OnUpdate would write the rotation too.
    StartRoutine(IEFocusPlayer(LookRotation(Flat(target.Position() - Position()))));
}

Routine FieldOfView::IEFocusPlayer(Quat targetRotation) {
    const float startWidth = Self().LocalScale().x;
    const Quat startRotation = Self().Rotation();
    // Time is added before the blend, so the last pass reaches the full share. With a time of 0 no
    // pass runs, and the width and rotation stay as they were.
    for (float seconds = 0; seconds < lerpFocusTime; co_await NextFrame()) {
        seconds += Time::Delta();
        SetWidth(Lerp(startWidth, focusScaleX, seconds / lerpFocusTime));
        Self().SetRotation(Lerp(startRotation, targetRotation, seconds / lerpFocusTime));
    }
    if (NetworkServer::Active()) OnMonsterAlreadyFocus();
}

void FieldOfView::SetWidth(float scaleX) const {
    const Vec3 scale = Self().LocalScale();
    Self().SetLocalScale({scaleX, scale.y, scale.z});
}

}  // namespace game::modes
