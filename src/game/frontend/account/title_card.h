// The game's name over a row of characters, behind start-up and the login screen.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

// For an object of the prefab "account/title_card".
void WireTitleCard(Object& card);

// The client's first scene: the title card, and the start of the data services.
Template StartUpScene();

}  // namespace game::frontend
