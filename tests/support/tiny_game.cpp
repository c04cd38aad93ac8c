/*
 * Describes a complete game mode out of the shared base controllers and existing prefabs and
 * assets. TinyGame returns the description, whose functions wire the scene, the players and the
 * bots when a match needs them. The only rule of its own is how a score is made.
 */
#include "support/tiny_game.h"

#include "game/core/camera/follow_cameras.h"
#include "game/core/match/base_map_preview_controller.h"
#include "game/core/match/match_scene.h"
#include "game/core/players/base_bot_controller.h"
#include "platform/engine/prefab.h"

namespace support {
namespace {

using namespace game;

class TinyPlayer : public BasePlayerController {
    // The score that counts is simply the visible one, so a test decides the placing by setting
    // visualScore.
    void CalculateScore() override { convertedGameScore = static_cast<float>(visualScore); }
};

void WirePlayer(Object& character) {
    character.Add<TinyPlayer>().WireParts();
}

void WireBot(Object& character) {
    // A bot is wired as a player first, so it is scored by the same rule.
    WirePlayer(character);
    character.Add<BaseBotController>();
}

void WireScene(Object& root) {
    LoadPrefab(root.AddChild("Hud"), "match/hud");
    root.Add<BaseMapPreviewController>();

    // TinyGame only stores a pointer to this function and does not call it, so asking for the
    // description here does not recurse.
    MatchScene scene(root, TinyGame());
    auto [game, room, ui] = scene.AddControllers<BaseSpectatingGameController, BaseRoomController, BaseUIController>();
    scene.AddCountdown();
    scene.AddAliveCounter();
    scene.AddSpectating(root.AddChild("Camera").Add<CameraFollow>());
    // The clock is the only thing here that is told to end the room.
    room.EndWhenTheTimeIsUp(scene.AddClock(5));
}

}  // namespace

Game TinyGame() {
    // An existing value of the enum is borrowed, so gameTitle alone does not tell this mode from
    // the one it belongs to.
    return {.gameTitle = GameEnum::MonsterGame,
            .gameScene = "TinyGame",
            .gameDisplayName = "Tiny Game",
            .scene = {.wire = WireScene},
            .playerPrefab = {"match/participant", WirePlayer},
            .botPrefab = {"match/participant", WireBot},
            .gameIcon = "icons/dice",
            .gamePreview = "icons/dice",
            .backgroundMusic = "music/home",
            .instruction = "Stand still."};
}

}  // namespace support
