// The widgets that prefabs may name.
#pragma once

#include "platform/engine/fwd.h"

namespace platform::ui {

void RegisterComponents(ComponentTypes& types);

}  // namespace platform::ui
