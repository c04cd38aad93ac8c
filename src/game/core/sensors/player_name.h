// Keeps a name label on the screen over a character.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/camera.h"

namespace game::core {

class PlayerName : public Component {
public:
    Ref<Object> targetPlayer;
    Vec2 positionOffset{0};  // pixels

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> cam;
};

}  // namespace game::core
