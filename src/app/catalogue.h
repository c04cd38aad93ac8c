// Names every component and every scene of the game, for the client, the room server and the tools alike.
#pragma once

#include <memory>

#include "platform/engine/catalogue.h"

namespace app {

std::shared_ptr<platform::Catalogue> MakeCatalogue();

}  // namespace app
