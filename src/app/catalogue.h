// Names every component and every scene of the game, for the client, the room server and the tools alike.
#pragma once

#include <memory>

#include "game/core/match/game.h"
#include "platform/engine/catalogue.h"

namespace app {

// Every mode of this build, in the order in which lists show them.
std::vector<game::Game> MiniGames();

// Adds the modes' own developer scenes to the test scenes. Calling it again adds nothing.
void ListModeTestScenes();

std::shared_ptr<platform::Catalogue> MakeCatalogue(const std::vector<game::Game>& games = MiniGames());

}  // namespace app
