// All that the rest of the game knows about a mini-game. Each mode offers one, and the app's catalogue lists them.
#pragma once

#include "game/core/match/game_enum.h"

namespace game::core {

struct Game {
    GameEnum gameTitle = GameEnum::MathGame;
    std::string gameScene;
    std::string gameDisplayName;
    bool hasCutScene = false;

    Template scene;
    // Plain templates: the room makes them spawnable.
    Template playerPrefab;
    Template botPrefab;

    std::string gameIcon;         // a picture, for lists
    std::string gamePreview;      // a picture, for the roulette
    std::string backgroundMusic;  // a clip

    // For the ready screen.
    std::string instruction;
    std::string controlsPrefab;  // widgets that show the controls
    Template demo;               // a small looping Stage with its Camera, which shows how it is played

    // Other scenes of the same game. When there are any, a series plays one of them instead.
    std::vector<Game> themeList;
};

struct GameTags {
    static constexpr const char* BOMB_TAG = "Bomb";
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* BOT_TAG = "Bot";
    static constexpr const char* WALL_TAG = "Wall";
    static constexpr const char* GROUND_TAG = "Ground";
    static constexpr const char* COLLISIONBLOCKER = "CollisionBlocker";
    static constexpr const char* BOUND = "Bound";
    static constexpr const char* TRAP = "Trap";
};

}  // namespace game::core
