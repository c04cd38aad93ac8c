// The "YOU" over this device's own character. Mishaps throw the body about and a ghost may rise from it, so the marker
// goes where the character is seen rather than where it stands.
#pragma once

#include "game/prelude.h"

namespace game::core {

// It sits on the marker, a child of the character, and moves it after the frame's clips have posed the body.
class OwnMarker : public Component {
public:
    // Keeps above `head` what the prefab puts above it, while `model` is shown; otherwise it rests where the prefab
    // puts it.
    void Follow(Object& model, Object& head);

private:
    void OnLateUpdate() override;

    Ref<Object> model;
    Ref<Object> head;
    Vec3 restPosition{0};  // on the character
    Vec3 overHead{0};      // from the head at rest, on the character's axes
};

}  // namespace game::core
