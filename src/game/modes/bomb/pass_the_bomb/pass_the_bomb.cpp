/*
 * Assembles the mode out of prefab objects found by path. Definition returns the table that names
 * the scene, prefabs, texts, demo and pilot, and carries the wiring functions as callbacks.
 * WireScene adds the three controllers first, then fills them with the belts, lever, corners,
 * buttons and camera. WireBot builds on WirePlayer, so a bot is a player with navigation and a
 * brain added. kBound and kBeltWidth feed both the game's bounds and the camera's map size, which
 * therefore change together.
 */
#include "game/modes/bomb/pass_the_bomb/pass_the_bomb.h"

#include "game/core/match/match_scene.h"
#include "game/core/players/smoother_controls.h"
#include "game/modes/bomb/pass_the_bomb/bots/di_bomb_bot_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_ui_controller.h"
#include "game/modes/bomb/pass_the_bomb/pilot.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"
#include "platform/engine/animation/clip_set.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::pass_the_bomb {
namespace {

// The arena's bounds are the belts' middle lines.
constexpr float kBound = 9;
constexpr float kBeltWidth = 2;
// The belts' inner edge lies at 9 - 2 / 2 = 8, which leaves a bot 0.8 to spare. The number is not
// derived from the two above, so check it again when either of them changes.
constexpr float kFleeBound = 7.2f;  // where a fleeing bot may head: short of the belts

// Serves people and bots alike. The paths are a contract with the character prefab: a renamed
// child has to be renamed here too.
void WirePlayer(Object& character) {
    auto& player = character.Add<DiBombPlayerController>();
    player.WireParts();
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();

    player.stunEffect = character.Find("Stars");
    player.theBombRig = character.Find("BombRig");
    player.theBomb = character.Find("BombRig/Bomb");
    // The bomb was looked up just before this, while the rig still hung directly under the
    // character, where the path BombRig/Bomb leads. After the move that path no longer holds, so
    // keep this order. A model without a Carry node keeps the rig where it was.
    if (const auto hands = character.FindBelow("Carry")) player.theBombRig->SetParent(hands);
    player.bombMaterial = Material::Of(*player.theBomb);
    // The dial is sought from the bomb and not from the character, so this works wherever the rig
    // now hangs.
    player.fuseDial = Material::Of(player.theBomb->Find("Dial"));
    player.explosionEffect = character.Find("Blast");
    player.characterModel = character.Find("Model");
    player.fakeShadow = character.Find("Shadow");
    player.hitEffect = {"fx/hit"};
    player.punchLayerMask = Layers::Mask({"Default", "Player", "MyPlayer"});
    player.raycastMask = Layers::Mask({"Ground"});
    player.normalStateAnimator = ClipSet::Load("characters/clips/all");
    player.diBombAnimator = ClipSet::Load("modes/pass_the_bomb/holder_clips");
    player.diBombSapNoAnimator = ClipSet::Load("modes/pass_the_bomb/fuse_clips");

    player.ghost = character.Find("Ghost").Add<GhostAIController>();
    player.ghost->game = GameEnum::DiBombGame;
    player.ghost->groundLayerMask = Layers::Mask({"Ground"});
}

// Starts from the complete player wiring. Both prefab entries in Definition name the same "player"
// model, so whatever sets a bot apart is added here.
void WireBot(Object& character) {
    WirePlayer(character);
    auto& agent = character.Add<NavMeshAgent>();
    agent.speed = 4.6f;
    agent.radius = 0.5f;
    auto& bot = character.Add<DiBombBotController>();
    bot.runningToPunchLayerMask = Layers::Mask({"Default", "Player", "MyPlayer"});
    // One number bounds both axes, which gives a square from -7.2 to 7.2 around the arena's
    // centre.
    bot.minX = bot.minZ = -kFleeBound;
    bot.maxX = bot.maxZ = kFleeBound;
    // The levels differ in nothing: the bomb is a lottery for bots too.
    bot._easyAI = character.Add<DiBombAI>();
    bot._normalAI = character.Add<DiBombAI>();
    bot._hardAI = character.Add<DiBombAI>();
    character.Find("Sensor").Add<CharacterSensor>();
}

// Returns the slider so that WireScene can file it under its side of the arena. The direction is
// kept as an int, hence the cast.
GameDiBombSliderController& WireBelt(Object& belt, SliderDirection direction) {
    auto& slider = belt.Add<GameDiBombSliderController>();
    slider.direction = static_cast<int>(direction);
    slider.leftDestination = belt.Find("LeftEnd");
    slider.rightDestination = belt.Find("RightEnd");
    return slider;
}

// Call this after WireBelt has run for each child of belts, since the loop below requires a slider
// controller on every one of them. The material comes from the parent object, one for the whole
// ring.
DiBombLevelController& WireLever(Object& lever, Object& belts) {
    auto& controller = lever.Add<DiBombLevelController>();
    controller.level = lever.Find("Handle");
    controller.leftPosHolder = lever.Find("LeftLamp");
    controller.rightPosHolder = lever.Find("RightLamp");
    controller.sliderRenderer = belts.Require<Material>();
    for (Object& belt : belts.Children()) controller.listSliders.push_back(belt.Require<GameDiBombSliderController>());
    return controller;
}

TopDownCameraFollow& WireCamera(Object& camera) {
    auto& follow = camera.Add<TopDownCameraFollow>();
    // About 13 behind and 12 above whoever it follows, looking down at 42 degrees.
    follow.camPosOffset = {0, 12, 0};
    // The x range is 20 wide and centred on -13.3 instead of 0, because the camera stands about 13
    // behind its player on the -x side. The z range needs no such shift and is centred on 0.
    follow.minX = -23.3f;
    follow.maxX = -3.3f;
    follow.minZ = -6;
    follow.maxZ = 6;
    // Reaches to the belts' outer edges: 2 * (9 + 2 / 2) = 20 a side.
    follow.mapSizeX = follow.mapSizeZ = 2 * (kBound + kBeltWidth / 2);
    follow.isFixedY = true;
    follow.followSpeed = 14;
    return follow;
}

// The order matters in two places: the belts come before the lever that collects them, and the
// camera comes before spectating, which takes the follower from the game.
void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<DiBombGameController, DiBombRoomController, DiBombUIController>();
    room.isSurvivalRoom = true;
    game.isGhostFeatured = true;

    Object& arena = root.Find("Arena");
    Object& belts = arena.Find("Belts");
    // Down the left side, right along the bottom, up the right side and left along the top: the
    // four directions join into one counterclockwise ring. Changing a single one would break the
    // loop.
    game.leftSlider = WireBelt(belts.Find("LeftSlider"), SliderDirection::Down);
    game.topSlider = WireBelt(belts.Find("TopSlider"), SliderDirection::Left);
    game.rightSlider = WireBelt(belts.Find("RightSlider"), SliderDirection::Up);
    game.bottomSlider = WireBelt(belts.Find("BottomSlider"), SliderDirection::Right);
    game.levelController = WireLever(arena.Find("Lever"), belts);
    arena.Find("Lift/Pad").Add<DiBombLifterMove>();

    game.minX = game.minZ = -kBound;
    game.maxX = game.maxZ = kBound;
    game.sliderWidth = kBeltWidth;
    game.topLeftTransform = arena.Find("Corners/TopLeft");
    game.topRightTransform = arena.Find("Corners/TopRight");
    game.bottomLeftTransform = arena.Find("Corners/BottomLeft");
    game.bottomRightTransform = arena.Find("Corners/BottomRight");

    auto& fall = arena.Find("FallTrigger").Add<DiBombMapTrigger>();
    for (Object& point : arena.Find("FallTrigger/Points").Children()) fall.targetPoints.push_back(point);

    ui.joystick = scene.hud.Find<Stick>("Stick");
    ui.punchBombBtn = scene.hud.Find("Punch");
    ui.jumpBtn = scene.hud.Find("Jump");

    game.cameraFollow = WireCamera(root.Find("Camera"));
    scene.AddCountdown();
    scene.AddAliveCounter();
    // Dereferences cameraFollow, so the assignment above has to come first.
    scene.AddSpectating(*game.cameraFollow);
    // A glide in from over the harbour to where the camera takes up its player.
    auto& preview = root.Add<MathGameMapPreviewController>();
    preview.gameCamera = root.Find("Camera");
    preview.startPosition = {-34, 21, 0};
    // Read from the camera itself, so that the glide still ends in the right place when the
    // prefab's camera is moved.
    preview.endPosition = root.Find("Camera").LocalPosition();
    preview.timeMove = 2.5f;
}

}  // namespace

Game Definition() {
    return Game::InFolder(
        "modes/pass_the_bomb",
        {
            .gameTitle = GameEnum::DiBombGame,
            .gameScene = "DiBombGame",
            .gameDisplayName = "Hot Potato Belt",
            .scene = {.wire = WireScene},
            .playerPrefab = {"player", WirePlayer},
            .botPrefab = {"player", WireBot},
            .instruction = "Punch the bomb on to a rival before it goes BOOM! Hit the lever to turn the belts round.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = HotPotato,
            .invariants = {.holds =
                               [](const BasePlayerController& participant) {
                                   // The cast to a reference throws std::bad_cast for another kind
                                   // of participant; both prefabs carry a DiBombPlayerController,
                                   // so it holds here. The holder yields "bomb", the others an
                                   // empty string.
                                   const auto& player = dynamic_cast<const DiBombPlayerController&>(participant);
                                   return player.isHoldingBomb ? std::string("bomb") : std::string();
                               }},
        });
}

}  // namespace game::modes::pass_the_bomb
