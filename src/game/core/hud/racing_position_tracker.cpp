/*
 * Builds a course bar with racer markers and checkpoint crowns, all placed by the same mapping
 * from world z to a share of the bar's width. Wire prepares the markers, the session start gives
 * them their racers, and from then on each marker moves itself every frame. A marker hides when
 * its racer disconnects or its target is gone.
 */
#include "game/core/hud/racing_position_tracker.h"

#include "game/core/costume/skin_portrait.h"
#include "game/core/match/base_room_controller.h"
#include "platform/ui/rect.h"

namespace game::core {
namespace {

// With the start at -10, a z of 40 gives 0.5. Positions before the start give 0 and those beyond
// the course give 1, so nothing leaves the bar.
float Progress(float z, float startPosZ) {
    return Clamp01((z - startPosZ) / PlayerRacingPositionUI::MAP_DISTANCE);
}

}  // namespace

// The target must be set first, because the portrait is drawn from its costume. The local player's
// marker is also enlarged by 1.3.
void PlayerRacingPositionUI::SetData(bool isLocal) {
    isLocalPlayer = isLocal;
    borderImg->tone = isLocal ? "orange" : "blue";
    Self().Find<SkinPortrait>("Face/Portrait").ShowSkin(target->jsonCostumeInfo);
    Show();
    if (!isLocal) return;
    Self().SetLocalScale(Vec3(1.3f));
    // In front of the others.
    Self().SetSiblingIndex(BaseRoomController::MAX_PLAYER);
}

void PlayerRacingPositionUI::OnUpdate() {
    if (!target) return Hide();
    const float progress = Progress(target->Position().z, startPosZ);
    // Halfway along a bar 600 wide, the marker stands 300 from the bar's origin.
    Self().SetLocalPosition(kRight * _parentWidth * progress);
    if (isLocalPlayer) road_progress->fill = progress;
}

RacingPositionTracker& RacingPositionTracker::Wire(Object& object, float startPosZ,
                                                   const std::vector<float>& checkPointsZ) {
    Object& bar = object.Find("Bar");
    const float width = bar.Require<Rect>().size.x;
    auto& tracker = object.Add<RacingPositionTracker>();
    tracker.bar = bar;
    for (Object& child : bar.Find("Markers").Children()) {
        child.Find("Face/Portrait").Add<SkinPortrait>();
        auto& marker = child.Add<PlayerRacingPositionUI>();
        marker.borderImg = child.Require<Box>();
        // All markers share this one fill, but only the local player's writes to it, so the others
        // cannot overwrite its progress.
        marker.road_progress = bar.Find<Box>("Fill");
        marker.startPosZ = startPosZ;
        marker._parentWidth = width;
        tracker.listPlayerUI.emplace_back(marker);
    }
    for (const float z : checkPointsZ) {
        Object& crown = Instantiate({"match/race_check_point"}, {.parent = bar.Find("CheckPoints")});
        crown.SetLocalPosition(kRight * width * Progress(z, startPosZ));
        tracker.checkPoints.emplace_back(crown.Require<Image>());
    }
    return tracker;
}

void RacingPositionTracker::RegisterWithGameController(BaseGameController& game) {
    SessionObserver::RegisterWithGameController(game);
    game.RegisterPlayerConnectionStateListener(this);
}

void RacingPositionTracker::GameSessionStart() {
    bar->Show();
    const auto racers = GlobalGameManager::RoomController()->Participants();
    // The shorter list sets the limit: racers beyond the markers get none, and spare markers are
    // left untouched.
    for (std::size_t i = 0; i < std::min(racers.size(), listPlayerUI.size()); ++i) {
        listPlayerUI[i]->target = racers[i];
        listPlayerUI[i]->SetData(racers[i]->IsLocalPlayer());
    }
}

void RacingPositionTracker::OnPlayerDisconnected(PlayerId playerId, const std::string&) {
    for (const auto& marker : listPlayerUI) {
        if (marker->target && marker->target->uniquePlayerId == playerId) marker->Hide();
    }
}

void RacingPositionTracker::PassCheckPoint(int index) const {
    if (index >= 0 && index < std::ssize(checkPoints)) checkPoints[index]->sprite = crown_pass;
}

}  // namespace game::core
