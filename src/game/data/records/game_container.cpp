/*
 * Splits a room's list of scenes and makes the copy of its record that strangers may see.
 */
#include "game/data/records/game_container.h"

namespace game::data {

std::vector<std::string> GameContainer::GetListGame() const {
    std::vector<std::string> scenes;
    for (const auto piece : std::views::split(gameString, '.')) {
        std::string scene(piece.begin(), piece.end());
        // Empty and blank pieces are dropped, so "A..B." gives A and B.
        if (scene.find_first_not_of(" \t\r\n") != std::string::npos) scenes.push_back(std::move(scene));
    }
    return scenes;
}

GameContainer GameContainer::ForStrangers() const {
    GameContainer shown = *this;
    // An open room keeps its code.
    if (password.empty()) return shown;
    shown.password = kLockedMarker;
    shown.roomCode.clear();
    return shown;
}

}  // namespace game::data
