/*
 * Assembles the mode from its assets: functions attach components to named children of the bomb,
 * the characters and the scene, and fill in their references and tuning. Definition gathers these
 * functions with the names, texts and rules that describe the game. WireScene builds the match
 * itself, creating the controllers first and the boss before the spawner and the opening, since
 * both hold a reference to him. The child names used here have to match those in the assets.
 */
#include "game/modes/bomb/kick_the_bomb/kick_the_bomb.h"

#include "game/core/camera/camera_shake.h"
#include "game/core/match/match_scene.h"
#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"
#include "game/modes/bomb/kick_the_bomb/bots.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_presentation.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_rules.h"
#include "game/modes/bomb/kick_the_bomb/pilot.h"
#include "game/modes/shared/demo_stage.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "platform/physics/rigidbody.h"

namespace game::modes::kick_the_bomb {
namespace {

// Passed to Spawnable in WireBoss along with the bomb's asset, so it prepares the object that
// BombManBoss later instantiates and throws.
void WireBomb(Object& object) {
    // The one thing in this mode that a player may be handed: the bomb it kicks.
    object.Add<NetworkIdentity>().transferable = true;
    object.Add<BombAnimatorController>();
    object.Add<InGameSmoothSyncTurning>();
    // Each device flies the throw by itself; the smoother takes over on the ground.
    object.Add<TransformSmoother>().SetEnabled(false);
    auto& bomb = object.Add<BombController>();
    bomb.collisionBlocker = object.Find("Blocker");
    bomb.explosionEff = object.Find("Blast");
    bomb.renderer = object.Find("Body");
    bomb.dangerLook = object.Find("Body/Glow");
    bomb.attackRangeRenderer = object.Find("Fuse");
    bomb.rayOrigin = object.Find("Nose");
    bomb.wallLayerMask = Layers::Mask({"Wall"});
    // The height of the throw over its course: zero at the start, its peak halfway, zero again on
    // landing.
    bomb.yPosAnimationCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
}

// Serves people and bots alike, since WireBot starts with it. Whatever is added here reaches both.
void WirePlayer(Object& character) {
    auto& player = character.Add<KickBombGamePlayerController>();
    player.WireParts();
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();
    player.footHitBox = character.Find("Foot").Add<HitBox>();
    player.attackRangeObj = character.Find("Reach");
    player.stunEffect = character.Find("Stars");
    player.characterModel = character.Find("Model");
    player.kickEffectPrefab = {"fx/hit"};
    player.ghostEffPrefab = {"fx/poof"};
    // The ghost is a child of the character with its own controller, and the player keeps a
    // reference to that child.
    auto& ghost = character.Find("Ghost").Add<GhostAIController>();
    ghost.game = GameEnum::KickBombGame;
    ghost.groundLayerMask = Layers::Mask({"Ground"});
    player.ghost = ghost.Self();
    // Both angle locks stay off, as KickBombName has them by default.
    character.Find("Name").Add<KickBombName>();
}

void WireBot(Object& character) {
    // Goes first, so that the bot parts are added to a complete player. The isOut rule in
    // Definition also relies on it, as it expects a KickBombGamePlayerController on bots too.
    WirePlayer(character);
    // Replaces whatever tag the shared prefab carries, so bots can be told from people by tag.
    character.tag = GameTags::BOT_TAG;
    auto& bot = character.Add<KickBombBotController>();
    // Bots look for walls on the Bound layer, while WireBomb gives bombs the Wall layer.
    bot._wallLayerMask = Layers::Mask({"Bound"});
    bot._monsterBombLayerMask = Layers::Mask({"Bomb"});
    // Easy bots seldom notice a fuse about to blow, and never go for a bomb; hard ones always notice, and kick on
    // the run whatever they pass.
    bot._easyAI = character.Add<EasyKickBombAI>(
        KickBombAITuning{.TIME_IN_IDLE_STATE = 1.2f, .TIME_IN_MOVING_STATE = 2, ._percentDetectDanger = 0.008f});
    // All three difficulties are attached to the bot, and none is chosen here. A field left out of
    // an initializer keeps its default from KickBombAITuning, so changing a default there also
    // changes these bots.
    bot._normalAI = character.Add<NormalKickBombAI>(KickBombAITuning{.TIME_IN_IDLE_STATE = 1,
                                                                     .TIME_IN_MOVING_STATE = 2,
                                                                     ._percentDetectDanger = 0.06f,
                                                                     ._percentStayWhenSafe = 0.3f,
                                                                     ._stayWhenSafeCoolDown = 3});
    bot._hardAI = character.Add<HardKickBombAI>(KickBombAITuning{.TIME_IN_IDLE_STATE = 0.6f,
                                                                 .TIME_IN_MOVING_STATE = 1.6f,
                                                                 ._percentStayWhenSafe = 0.2f,
                                                                 ._stayWhenSafeCoolDown = 2});
}

BombManBoss& WireBoss(Object& object) {
    auto& boss = object.Add<BombManBoss>();
    boss.animator = object.Require<Animator>();
    boss.bombPrefab = Spawnable("KickBomb_Cinematic/Bomb", {"modes/kick_the_bomb/bomb", WireBomb});
    boss.throwPoint = object.FindBelow("ThrowPoint");
    // The same object is the parent of the thrown bombs and the centre of the target area, so
    // moving it in the scene shifts where bombs land.
    boss.bombParent = object.SceneRoot().Find("Bombs");
    boss.spawnBombOffsetTransform = object.SceneRoot().Find("Bombs");
    return boss;
}

// Five bounds make four levels, so the bomb table needs four entries. With a sixth bound and no
// fifth entry, the new top level would log an error and throw nothing. As wired, 80 seconds falls
// in the band from 75 to 105, level 4, and gives three to five bombs a throw.
void WireSpawner(Object& object, BombManBoss& boss) {
    auto& spawner = object.Add<BombSpawner>();
    spawner.bombManBoss = boss;
    // The waves grow for a minute and three quarters, and then stay at their worst.
    spawner.levelConfig = {.spawnInterval = 4,
                           .startSpawnInterval = 2.5f,
                           .levelMilestones = {0, 20, 45, 75, 105},
                           .numBombInLevels = {{1, 2}, {2, 3}, {2, 4}, {3, 5}}};
}

void WireHud(Object& hud, KickBombUIController& ui) {
    hud.Find("Clock").Show();
    auto& clock = hud.Add<TimerClockController>();
    clock.clockText = hud.Find<Text>("Clock/Time");
    // Gives the clock a proper zero to show before anything updates it.
    clock.clockText->text = FormatClock(0);
    ui.clockController = clock;
    ui.joystick = hud.Find<Stick>("Stick");
    ui.punchBombBtn = hud.Find("Kick");
    ui.deadthIndicator = hud.Find("Blown");
    // DeathIndicator starts its fade when enabled, so the UI controller only has to show this
    // object to bring up the haze.
    hud.Find("Blown").Add<DeathIndicator>();
}

void WireCamera(Object& camera, KickBombGameController& game) {
    auto& follow = camera.Add<TopDownCameraFollow>();
    // It pans a little across the yard, so that the player stays in view and the boss is never far off.
    follow.camPosOffset = {0, 19, -12.8f};
    // The range is tighter across than along: 6 units of x against 14 of z, on a map of 16 by 24.
    follow.minX = -3;
    follow.maxX = 3;
    follow.minZ = -8;
    follow.maxZ = 6;
    follow.mapSizeX = 16;
    follow.mapSizeZ = 24;
    follow.isFixedY = true;
    follow.followSpeed = 30;
    // KickBombGameController skips its camera step when this is empty, and the view would then
    // never be given the local player to follow.
    game.camFollow = follow;
}

// Returns the controller so that WireScene can hand it to the map preview, which starts the
// opening.
KickBombCutSceneController& WireCutScene(Object& object, BombManBoss& boss) {
    auto& cut = object.Add<KickBombCutSceneController>();
    cut.bombManBoss = boss;
    cut.cinematicTimelineObj = object.Find("Timeline");
    return cut;
}

void WireScene(Object& root) {
    // Calling Definition here does not recurse, because Definition merely stores the address of
    // WireScene.
    MatchScene scene(root, Definition());
    auto [game, room, ui] =
        scene.AddControllers<KickBombGameController, KickBombGameRoomController, KickBombUIController>();
    game.isGhostFeatured = true;
    WireHud(scene.hud, ui);
    scene.AddCountdown();
    scene.AddAliveCounter();
    WireCamera(root.Find("Camera"), game);

    // Kept as a reference because the spawner and the opening below must both drive this one boss.
    BombManBoss& boss = WireBoss(root.Find("Boss"));
    WireSpawner(root.Find("Spawner"), boss);
    root.Find("Blasts").Add<KickBombAudioPool>();
    root.Add<KickBombMapPreviewController>().cutScene = WireCutScene(root.Find("Intro"), boss);
}

}  // namespace

// Players and bots share the kicker prefab and differ only in the function that wires it.
Game Definition() {
    return Game::InFolder(
        "modes/kick_the_bomb",
        {
            .gameTitle = GameEnum::KickBombGame,
            .gameScene = "KickBomb_Cinematic",
            .gameDisplayName = "Boom Boots",
            .hasCutScene = true,
            .scene = {.wire = WireScene},
            .playerPrefab = {"kicker", WirePlayer},
            .botPrefab = {"kicker", WireBot},
            .instruction = "Bombs rain down! Kick them away before they blow, and be the last one standing.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = CarefulKicker,
            .invariants = {.isOut =
                               [](const BasePlayerController& participant) {
                                   // A cast to a reference throws std::bad_cast on a mismatch
                                   // instead of giving null. It holds because WirePlayer puts this
                                   // controller on people and bots alike; a participant wired
                                   // without it would throw here.
                                   return dynamic_cast<const KickBombGamePlayerController&>(participant).IsDie();
                               }},
        });
}

}  // namespace game::modes::kick_the_bomb
