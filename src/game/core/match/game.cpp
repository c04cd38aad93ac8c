/*
 * Turns the short names in a mode's record into full asset paths, and supplies the answers for
 * invariants a mode leaves out.
 */
#include "game/core/match/game.h"

#include "game/core/players/base_player_controller.h"

namespace game::core {
namespace {

void PlaceIn(const std::string& folder, std::string& path, std::string_view usualName = {}) {
    // With no usual name an empty path stays empty, so an absent bot template does not become a
    // bare folder.
    if (path.empty()) path = usualName;
    if (!path.empty()) path = folder + "/" + path;
}

}  // namespace

bool Invariants::IsOut(const BasePlayerController& participant) const {
    return isOut ? isOut(participant) : participant.isPlayerFinish.Get();
}

std::string Invariants::Holds(const BasePlayerController& participant) const {
    return holds ? holds(participant) : std::string();
}

Game Game::InFolder(std::string folder, Game game) {
    PlaceIn(folder, game.scene.prefab, "scene");
    PlaceIn(folder, game.playerPrefab.prefab);
    PlaceIn(folder, game.botPrefab.prefab);
    PlaceIn(folder, game.gameIcon, "icon");
    PlaceIn(folder, game.gamePreview, "preview");
    PlaceIn(folder, game.backgroundMusic, "tune");
    PlaceIn(folder, game.controlsPrefab, "controls");
    if (game.demo.wire) PlaceIn(folder, game.demo.prefab, "demo");
    // Each theme needs the folder too, so this comes before the next line moves it away.
    for (Game& theme : game.themeList) theme = InFolder(folder, std::move(theme));
    game.assetFolder = std::move(folder);
    return game;
}

}  // namespace game::core
