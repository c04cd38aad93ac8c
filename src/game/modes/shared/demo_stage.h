// The looping play that shows a mini-game on the ready screen. See docs/modes.md.
#pragma once

#include "game/prelude.h"

namespace game::modes {

// The prefab has a timeline at its top. The timeline's signal "Cast/Hero:Running" plays that state on the
// animator at that path. The children of "Cast" are characters, which wear `skins` in turn.
Template DemoStage(std::string prefab, std::vector<std::string> skins);

}  // namespace game::modes
