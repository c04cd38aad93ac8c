// Names the visual components to prefabs.
#pragma once

#include "platform/engine/fwd.h"

namespace platform::engine {

// The engine's RegisterComponents calls it.
void RegisterVisuals(ComponentTypes& types);

}  // namespace platform::engine
