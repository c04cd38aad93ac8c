// How a mode reads the player's thumbs.
#pragma once

#include "game/core/config/input_config.h"
#include "platform/ui/keys.h"
#include "platform/ui/stick.h"

namespace game::modes {

// Where the stick points on the ground, for a camera that looks along +z. It is 1 long, or zero.
Vec3 GroundDirection(const Stick& stick);

// The button that stands for this action was pressed in this frame.
bool ButtonDown(const InputConfig& config, Zanto_InputType action);

// A development key was pressed in this frame. They count only with the device's debug flag on, for the same keys
// move and type.
bool DebugKeyDown(Key key);

}  // namespace game::modes
