// Dresses the bare character rigs in a prefab, as the game would.
#pragma once

#include "platform/engine/object.h"

namespace gallery {

// Each gets the next skin.
void DressCharacters(platform::Object& root);

}  // namespace gallery
