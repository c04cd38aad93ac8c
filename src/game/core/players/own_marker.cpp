/*
 * Records the marker's offset from a head bone once, in Follow, then reapplies it in the
 * character's local space on each late update while the model is active.
 */
#include "game/core/players/own_marker.h"

namespace game::core {

void OwnMarker::Follow(Object& shownModel, Object& bone) {
    model = shownModel;
    head = bone;
    // Needs the marker still at its prefab place, since both stored vectors are measured from
    // here.
    restPosition = Self().LocalPosition();
    overHead = restPosition - Self().Parent()->ToLocal(head->Position());
}

void OwnMarker::OnLateUpdate() {
    if (!head) return;
    if (!model->IsActive()) return Self().SetLocalPosition(restPosition);
    const Object& character = *Self().Parent();
    Self().SetLocalPosition(character.ToLocal(head->Position()) + overHead);
}

}  // namespace game::core
