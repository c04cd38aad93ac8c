// Keeps a HUD's widget over a point of the world.
#pragma once

#include "game/prelude.h"

namespace game::core {

// Where the main camera shows the point, in canvas units: far off the window when it is behind the camera. Empty on a
// device with no camera or no screen.
std::optional<Vec2> ScreenPointOf(Vec3 worldPoint);

void PlaceOver(Object& widget, Vec3 worldPoint, Vec2 offset);

}  // namespace game::core
