/*
 * Puts the mode together and describes it to the game. Definition hands over the callbacks that
 * wire the scene, the players and the bots. These add the components to objects and fill their
 * references from children found by name, so the paths in the strings have to match the object
 * trees. WireScene joins the rules, the HUD, the views and the map preview, which refer to one
 * another.
 */
#include "game/modes/bomb/cut_the_wire/cut_the_wire.h"

#include "game/core/match/match_scene.h"
#include "game/modes/bomb/cut_the_wire/bomb_game_server_controller.h"
#include "game/modes/bomb/cut_the_wire/bomb_map_preview_controller.h"
#include "game/modes/bomb/cut_the_wire/bots.h"
#include "game/modes/bomb/cut_the_wire/pilot.h"
#include "game/modes/shared/demo_stage.h"

namespace game::modes::cut_the_wire {
namespace {

void WirePlayer(Object& character) {
    auto& player = character.Add<BombPlayerController>();
    player.WireParts();
    player.shieldEffect = character.Find("Shield");
}

// A bot gets everything a player gets, and then an AI and the controller that asks it.
void WireBot(Object& character) {
    WirePlayer(character);
    // The right side is evaluated first, so the AI is already on the object when the controller is
    // added. SpawnBot later sets the temper on this same AI.
    character.Add<BombGameBotController>().botAI = character.Add<BombGameAI>();
}

// The order of the children under "Wires" becomes the wire index. The stand and the close-up must
// list their wires in the same order, because one index marks a cut on both.
template <class Set>
Set& AddWireSet(Object& object) {
    auto& set = object.Add<Set>();
    for (Object& wire : object.FindBelow("Wires")->Children())
        set.listBombWire.push_back(wire.Add<BombWireController>());
    return set;
}

BombGameClientController& WireViews(Object& root, BombGameUIController& ui) {
    auto& views = root.Add<BombGameClientController>();
    views.bombGameUIController = ui;
    views.slothStand = root.Find("Stand");
    views.bombExplosionFX = root.Find("Explosion");
    views.slothStandBombController = AddWireSet<SlothStandBombController>(*views.slothStand);
    views.cutBombController = AddWireSet<CutBombController>(root.Find("CloseUp"));
    views.cutBombController->walkAnimator = root.Find<Animator>("CloseUp/Walk");
    views.cutBombController->animatorController = root.Find<Animator>("CloseUp/Walk/Cutter");
    // The close-up passes each cut on to the stand, so the stand's set has to be wired before this
    // line.
    views.cutBombController->stand = views.slothStandBombController;
    return views;
}

void WireHud(Object& hud, BombGameUIController& ui) {
    ui.shieldHolder = hud.Find("ShieldHolder");
    ui.shieldButton = hud.Find("ShieldHolder/Shield").Add<ShieldButton>();
    ui.shieldButton->countObj = hud.Find("ShieldHolder/Shield/Count");
    ui.scoreBoxHolder = ScoreBoxes::Wire(hud.Find("ScoreBoxes"));
}

SessionClock& WireClock(Object& object) {
    auto& clock = object.Add<SessionClock>();
    clock.countDownFillImg = object.Find<Box>("Dial/Fill");
    clock.txtTimeLeft = object.Find<Text>("Dial/TimeLeft");
    return clock;
}

void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] =
        scene.AddControllers<BombGameServerController, BombGameRoomController, BombGameUIController>();
    scene.AddScoreEffects();
    // This fills ui.shieldHolder, which the preview takes over below, so it has to run before
    // that.
    WireHud(scene.hud, ui);
    game.scene = WireViews(root, ui);
    game.sessionClock = WireClock(scene.hud.Find("Thinking"));

    auto& preview = root.Add<BombMapPreviewController>();
    preview.npcAnimator = root.Find<Animator>("Stand/Professor");
    preview.timelineObj = root.Find("Timeline");
    preview.playCamera = root.Find("Rig");
    preview.shieldHolder = ui.shieldHolder;
}

}  // namespace

// Players and bots share the prefab "player" and differ only in the callback that wires them.
Game Definition() {
    return Game::InFolder(
        "modes/cut_the_wire",
        {
            .gameTitle = GameEnum::BombGame,
            .gameScene = "BombGame_New",
            .gameDisplayName = "Snip or Boom",
            .hasCutScene = true,
            .scene = {.wire = WireScene},
            .playerPrefab = {"player", WirePlayer},
            .botPrefab = {"player", WireBot},
            .instruction = "A red wire goes BOOM! Shield up if you think it is next. A shield on green costs a point.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = Gambler,
            // Every device counts the shields that each has left.
            .invariants = {.holds =
                               [](const BasePlayerController& participant) {
                                   // The cast is to a reference, so a participant of another type
                                   // throws std::bad_cast. Two shields left give the text "2
                                   // shields".
                                   const int shields =
                                       dynamic_cast<const BombPlayerController&>(participant).shieldTurn;
                                   return fmt::format("{} shields", shields);
                               }},
        });
}

}  // namespace game::modes::cut_the_wire
