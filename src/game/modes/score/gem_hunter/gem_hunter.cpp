/*
 * Describes the mode to the game's framework and attaches its components to the scene, the
 * hunters, the box, the grass and the HUD. Definition hands out the wiring functions as callbacks:
 * WireScene builds the match scene and calls the helpers for its parts, while WirePlayer and
 * WireBot turn the same hunter prefab into a player or a bot. The names given to Find are a
 * contract with the assets, so renaming an object there means changing it here as well. Some steps
 * copy references set by earlier ones, so their order counts.
 */
#include "game/modes/score/gem_hunter/gem_hunter.h"

#include "game/core/match/match_scene.h"
#include "game/core/players/smoother_controls.h"
#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/box_spawn_gem_controller.h"
#include "game/modes/score/gem_hunter/bullet_controll.h"
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/grass.h"
#include "game/modes/score/gem_hunter/hud/gem_hunter_ui_controller.h"
#include "game/modes/score/gem_hunter/hud/info_bar_parts.h"
#include "game/modes/score/gem_hunter/pilot.h"
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/presentation.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"
#include "platform/engine/visuals/material.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::gem_hunter {
namespace {

constexpr int kGameTime = 90;  // seconds

const Template kBullet{"modes/gem_hunter/bullet", [](Object& shot) {
                           auto& bullet = shot.Add<BulletControll>();
                           // The trail is optional; the bullet clears it only if one was found.
                           if (const auto trail = shot.FindBelow("Trail")) bullet.trial = trail->GetComponent<Trail>();
                           bullet.vfxOnPlayer = {"modes/gem_hunter/splash_hit"};
                           bullet.vfxOnObject = {"modes/gem_hunter/splash_wall"};
                       }};

// The wiring adds the GemController that the spawner requires on each gem it instantiates. Sparkle
// may be missing, and landing checks for it before showing it.
const Template kGem{"modes/gem_hunter/gem", [](Object& gem) {
                        auto& flight = gem.Add<GemController>();
                        flight.vfxShadown = gem.Find("Shadow");
                        flight.vfxSpake = gem.TryFind("Sparkle");
                    }};

// Does the part that player and bot share, then returns the hunter so that the caller can add what
// differs. Hunter has to offer the fields of BasePlayerGemHunterController, since the helper
// components added here keep a reference to it as their player.
template <class Hunter>
Hunter& WireHunter(Object& character) {
    auto& hunter = character.Add<Hunter>();
    hunter.WireParts();
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();

    hunter.body = character.Find("Model");
    hunter.playerIndir = character.Find("Indicator");
    hunter.otherIndir = character.Find("OtherRing");
    hunter.bullet = kBullet;
    hunter.posSpawnBulet = character.Find("Muzzle");
    if (const auto flash = character.TryFind("Muzzle/Flash"))
        hunter.vfxGunAttack = flash->GetComponent<ParticleSystem>();
    hunter.vfxCollectedGem = {"fx/pickup"};
    hunter.vfxShieldRevive = {"modes/gem_hunter/revive"};
    hunter.shield = character.Find("Shield");
    hunter.capsuleCollider = character.Require<Collider>();

    // This has to sit on the same object as the collider: a bullet looks for DamageAble on the
    // very object it struck, and without one the hit would splash but cost nothing.
    character.Add<PlayerGemHunterCheckDamage>().player = hunter;
    character.Add<CharacterGemHunterCheckGrass>().player = hunter;
    character.Find("Reveal").Add<ShowOtherPlayerOnGrass>().player = hunter;
    return hunter;
}

void WirePlayer(Object& character) {
    auto& player = WireHunter<PlayerGemHunterController>(character);
    player.isPlayer = true;
    player.attackRangeObj = character.Find("Range");
    player.attackDirObj = character.Find("Range/Arrow");
    // The prefab carries both the bot's trigger zones and the player's range display, so each
    // wiring switches off what belongs to the other.
    character.Find("Head").SetActive(false);
    character.Find("Sensor").SetActive(false);
}

// A hard bot is the bot of the rules. A normal one draws its temper as the rules do, but heeds a call to the gems a
// second or two late, aims wide, fires more slowly and, near the end, goes for the leader only where it can see it.
// An easy one wanders, shoots no better and takes no notice of the box's throws, nor of anybody's fall.
void WireBot(Object& character) {
    auto& bot = WireHunter<BotGemHunterController>(character);
    bot.isPlayer = false;
    bot._navMeshAgent = character.Add<NavMeshAgent>();
    // The agent only moves the bot; turning is left to the hunter's own code, so that the path
    // doesn't decide which way it faces.
    bot._navMeshAgent->updateRotation = false;
    bot._navMeshAgent->acceleration = 30;
    character.Find("Head").Add<BotAttackHead>().bot = bot;
    character.Find("Sensor").Add<SensorBotAttack>().bot = bot;
    character.Find("Range").SetActive(false);

    auto& brain = character.Add<BaseBotController>();
    // Normal is listed twice and each entry is as likely, so an easy bot is an Idot one time in
    // three and Normal two times in three. These are the two types with a chance to run on after
    // arriving, 0.7 and 0.5, which is what makes it wander. With heeds off, the heed delays don't
    // matter and keep their defaults.
    brain._easyAI =
        character.Add<GemHunterBotAI>(GemHunterBotTuning{.types = {BotType::Idot, BotType::Normal, BotType::Normal},
                                                         .aimSpread = 16,
                                                         .minShotPause = 0.4f,
                                                         .maxShotPause = 0.8f,
                                                         .heeds = false,
                                                         .findsLeaderUnseen = false});
    // None of these three types runs on after arriving, so a normal bot chooses anew at each spot.
    // A spread of 14 degrees either way makes a fan of 28, against 32 for an easy bot. A call to
    // the gems is heeded 1 to 2 seconds late.
    brain._normalAI =
        character.Add<GemHunterBotAI>(GemHunterBotTuning{.types = {BotType::Hard, BotType::Hunter, BotType::Farmmer},
                                                         .aimSpread = 14,
                                                         .minShotPause = 0.3f,
                                                         .maxShotPause = 0.6f,
                                                         .minHeed = 1,
                                                         .maxHeed = 2,
                                                         .findsLeaderUnseen = false});
    // All defaults: no spread, 0.1 to 0.3 seconds between the shots of a burst and no delay before
    // going for the gems.
    brain._hardAI = character.Add<GemHunterBotAI>(GemHunterBotTuning{});
}

void WireBox(GemHunterGameManager& game, Object& box) {
    auto& spawner = box.Add<BoxSpawnGemController>();
    spawner.gem = kGem;
    // Narrows the field's default of all layers. The floor check sees only this layer, so the
    // markers over the ground must be on it, and any other collider of this layer within the ray's
    // reach above a spot would count as a marker too.
    spawner.layerSpawn = Layers::Mask({"Default"});
    spawner.animator = box.GetComponent<Animator>();
    // Copied at this moment, so WireScene has to set game.gemParent before it calls this. With an
    // empty parent the spawner's routine stops before its first gem and nothing is thrown.
    spawner.gemParent = game.gemParent;
    game._boxSpawnGemController = spawner;
}

void WireGrass(Object& grass) {
    // Every direct child is taken for a patch and is expected to have Blades below it, so other
    // objects should be kept out of this parent.
    for (Object& patch : grass.Children()) patch.Add<GrassController>().mesh = Material::Of(patch.Find("Blades"));
}

void WireInfoBar(Object& bar) {
    auto& info = PlayerInforUi::Wire(bar);
    info.offset = {0, 300};
    auto& gems = bar.FindBelow("Gems")->Add<UIGemCollectControll>();
    gems.objGem = bar.FindBelow("Gems");
    gems.txtCounGem = bar.FindBelow("Count")->Require<Text>();
    auto& hearts = bar.FindBelow("Hearts")->Add<HpBarPlayerGemHunterControll>();
    hearts.hpPlayer = hearts.Self().Find("Own");
    hearts.hpTarget = hearts.Self().Find("Other");
    auto& bullets = bar.FindBelow("Bullets")->Add<BulletBarPlayerGemHunterControll>();
    // The pips are listed in child order, so reordering them in the asset changes which one each
    // index means.
    for (Object& pip : bullets.Self().Find("Pips").Children()) bullets.lisGoHp.emplace_back(pip);
    bullets.overLoadObj = bullets.Self().Find("Empty");
}

void WireHud(GemHunterUIController& ui, GemHunterGameManager& game, Object& hud, CountDownClockController& clock) {
    ui.joyStick = hud.Find<Stick>("Controls/Stick");
    ui.controller = hud.Find("Controls");
    ui.listBtn = hud.Find("Controls/Fire");
    ui.countdownClock = clock;
    for (Object& row : hud.Find("Scores").Children()) ui.playerscoreUi.emplace_back(PlayerScoreUi::Wire(row));
    ui.playerInforUi = {"modes/gem_hunter/info_bar", WireInfoBar};
    ui.parent = hud.Find("Bars");
    // Under the clock, the banners and the buttons.
    ui.parent->SetSiblingIndex(0);
    // Done after the bars have taken index 0, which places the scores directly after them and
    // still before the other siblings.
    hud.Find("Scores").SetSiblingIndex(1);
    game.gemHunterUiController = ui;

    Object& fire = hud.Find("Controls/Fire");
    auto& button = fire.Add<ButtonFire>();
    button.base = fire.Find("Base");
    button.knob = fire.Find("Base/Knob");
    button.floating = false;
    button.steered = false;
    button.reach = 90;
    // The button has no player yet. Until one is set, a press leaves its check false and nothing
    // is aimed or fired.
    game.btnFirePlayer = button;
}

void WireCamera(Object& camera) {
    auto& follow = camera.Add<GemHunterCameraFollow>();
    // Steeper toward the box's end, so that the far hedge stays in view.
    follow.startOffset = {0, -15.5f, 16};
    follow.endOffset = {0, -17.5f, 13.5f};
    follow.startRotation = 43;
    follow.endRotation = 50;
    // The curve climbs from 0 at -0.2 to 1 at 0.2, so the change from the start values to the end
    // values is confined to that short span.
    follow.lerpCurve = {{-0.2f, 0}, {0.2f, 1}};
    follow.mapLength = 100;
    follow.followSpeed = 24;
    // Wide enough that a hunter at a hedge stays in the picture, and clear of the sticks at the near one.
    follow.minX = -18.5f;
    follow.maxX = 18.5f;
    follow.minY = -29;
    follow.maxY = 6;
    // A separate field from minY above, not a second setting of it.
    follow._minY = 12;
    follow.hasStartFollow = true;

    // The preview swoops down from over the garden to where play begins.
    auto& preview = camera.Add<MathGameMapPreviewController>();
    preview.gameCamera = camera;
    preview.startPosition = {0, 34, -30};
    // Read before the camera is moved to the start position below. The other way round, both ends
    // would be the same point and the preview would not travel.
    preview.endPosition = camera.LocalPosition();
    preview.timeMove = 2.4f;
    camera.SetLocalPosition(preview.startPosition);
}

void WireScene(Object& root) {
    // Definition names this very function as its wire callback, but calling it here only builds
    // the description and doesn't wire the scene again.
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<GemHunterGameManager, BaseRoomController, GemHunterUIController>();
    game.gemParent = root.Find("Gems");
    game.grassParent = root.Find("Grass");
    WireGrass(*game.grassParent);
    WireBox(game, root.Find("GemBox"));
    // Made before the HUD is wired, because WireHud takes the clock by reference and gives it to
    // the UI.
    CountDownClockController& clock = scene.AddClock(kGameTime);
    WireHud(ui, game, scene.hud, clock);
    root.Find("Sounds").Add<PlayerGemhunterAudio>();
    scene.AddCountdown();
    scene.AddScoreEffects();
    WireCamera(root.Find("Camera"));
}

}  // namespace

// Names inside the description, such as the hunter prefab, are given relative to the mode's
// folder, whereas the templates above spell out the full path. Moving the folder means changing
// both.
Game Definition() {
    return Game::InFolder(
        "modes/gem_hunter",
        {
            .gameTitle = GameEnum::GemHunterGame,
            .gameScene = "GemHunterGame",
            .gameDisplayName = "Gem Garden",
            .scene = {.wire = WireScene},
            .playerPrefab = {"hunter", WirePlayer},
            .botPrefab = {"hunter", WireBot},
            .instruction =
                "Grab the gems the box throws! Tap to shoot the nearest, hold to aim. Fall and you drop them all.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = GemSeeker,
        });
}

}  // namespace game::modes::gem_hunter
