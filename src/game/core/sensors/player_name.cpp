/*
 * Projects the target's world position to screen pixels on each update and centres the label
 * there.
 */
#include "game/core/sensors/player_name.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace game::core {

void PlayerName::OnStart() {
    cam = Camera::Main();
}

void PlayerName::OnUpdate() {
    if (!cam || !targetPlayer) return;
    const Vec2 pixel = Vec2(cam->WorldToScreen(targetPlayer->Position())) + positionOffset;
    // The offset is in pixels, so it is added before the division into canvas units: at 2 pixels
    // per unit, (300, 200) becomes (150, 100).
    SetScreenCenter(Self(), pixel / Canvas::PixelsPerUnit());
}

}  // namespace game::core
