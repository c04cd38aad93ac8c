// All that the rest of the game knows about a mini-game. Each mode offers one, and the app's catalogue lists them.
#pragma once

#include "game/core/match/game_enum.h"

namespace game::core {

class BasePlayerController;

// How a simulated person plays a mode, through the stick and the buttons alone. It starts on a device with the match,
// and is stopped when that ends.
using Pilot = std::function<Routine()>;

// What holds of every match of a mode, on every device and at every moment of play, so that the simulator's referee
// can check it: all devices agree on who is out and on what each holds, and nobody who is out scores, or moves while
// its body is shown.
struct Invariants {
    // Out of the play for good. Left out, a participant is out once it has finished.
    std::function<bool(const BasePlayerController&)> isOut;
    // What it holds, such as "bomb", or nothing. Left out, nobody holds anything.
    std::function<std::string(const BasePlayerController&)> holds;

    bool IsOut(const BasePlayerController& participant) const;
    std::string Holds(const BasePlayerController& participant) const;
};

struct Game {
    // A mode's record whose paths are names in its asset folder, such as "modes/doll_robot": "runner" stands for
    // "modes/doll_robot/runner". What it leaves out has its usual name there: "scene", "icon", "preview", "tune",
    // "controls", and "demo" for a demo that has its wiring.
    static Game InFolder(std::string folder, Game game);

    GameEnum gameTitle = GameEnum::MathGame;
    std::string gameScene;
    std::string gameDisplayName;
    bool hasCutScene = false;

    std::string assetFolder;  // everything of this mode's alone is below it; empty for one that has no folder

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

    Pilot pilot;  // none for a mode whose simulated players just stand
    Invariants invariants;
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
