#include "game/room/sync/ui_network_identity.h"

namespace game::room {

void UI_NetworkIdentity::OnCreate() {
    rectTransform = Self().Require<Rect>();
    originArchor = rectTransform->at;
}

void UI_NetworkIdentity::OnStart() {
    const bool isFixed = glm::dot(hardCodeArchorPosition, hardCodeArchorPosition) >= 1e-10f;
    rectTransform->at = isFixed ? hardCodeArchorPosition : originArchor;
    // A spawn sets the object's own position, which applies on top of the rectangle's.
    Self().SetLocalPosition(Vec3{0});
}

}  // namespace game::room
