/*
 * Assembles the zombie mode. Definition names the scene, the prefabs, the demo and the simulator's
 * pilot, and pairs the scene and the prefabs with functions that add components to their bare
 * objects. WireBot builds on WirePlayer, while WireScene creates the controllers first and then
 * fits the arena, spawner, HUD and camera to them. Parts are looked up by name, so the names in
 * the prefabs and in these functions have to agree.
 */
#include "game/modes/chase/zombie/zombie.h"

#include "game/core/clocks/fill_clocks.h"
#include "game/core/match/match_scene.h"
#include "game/foundation/string_utils.h"
#include "game/modes/chase/zombie/bots/zombie_bot_controller.h"
#include "game/modes/chase/zombie/pilot.h"
#include "game/modes/chase/zombie/zombie_controller.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "game/modes/chase/zombie/zombie_room_controller.h"
#include "game/modes/chase/zombie/zombie_spawner.h"
#include "game/modes/chase/zombie/zombie_ui_controller.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"

namespace game::modes::zombie {
namespace {

using Tags = StringUtils;

// Template values of the characters, in units and units a second.
constexpr float kBotRunSpeed = 7;  // times the speed factor, as fast as a person runs

// Hangs the zombie's look on a bare rig, part by part on the bone that each is named for. Only where it is watched.
void DressAsZombie(Object& model) {
    // A run that draws nothing leaves the rig bare, so a misnamed part shows up only in a drawn
    // one.
    if (!Runtime::Current().Options().drawn) return;
    Object& skin = Instantiate({"modes/zombie/zombie_skin"}, {.parent = model});
    // Each pass moves the first child over to its bone, which makes the next one child 0. Counting
    // an index up would skip every other part.
    while (skin.ChildCount() > 0) {
        Object& part = skin.Child(0);
        // A part's name is On followed by its bone, so OnHead would hang on Head.
        const Ref<Object> bone = model.FindBelow(std::string_view(part.name).substr(2));
        if (!part.name.starts_with("On") || !bone)
            throw std::runtime_error("zombie_skin: " + part.name + " names no bone");
        part.SetParent(bone, Keep::LocalPose);
    }
    skin.Destroy();
    model.Require<Animator>().FindBones();
}

// Sweeps down from over the whole graveyard to the survivor, and only then follows.
class ZombieMapPreviewController : public MathGameMapPreviewController {
public:
    Ref<TopDownCameraFollow> follow;

protected:
    Routine IEMoveCamera() override {
        // The glide has to end before the follower starts, as both move the same camera.
        co_await MathGameMapPreviewController::IEMoveCamera();
        follow->startFollow = true;
    }
};

// Its clips may be asked for before its first frame, by a call that reached a phone while it was paused.
ZombieAnimatorController& ZombieLook(Object& model) {
    auto& look = model.Add<ZombieAnimatorController>();
    look.animator = model.Require<Animator>();
    return look;
}

void WirePlayer(Object& character) {
    character.Add<MoveByJoyStick>();
    auto& player = character.Add<ZombiePlayerController>();
    player.WireParts();
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();

    player.bodyCollider = character.Find<CapsuleCollider>("Body");
    player.treeRendere = character.Find("Tree");
    player.treeCountdown = character.Find("TreeClock");
    player.characterRenderParts = {character.Find("Model")};
    player.zombieRenderParts = {character.Find("Zombie")};
    player.zombieAnimatorController = ZombieLook(character.Find("Zombie"));
    DressAsZombie(character.Find("Zombie"));
    // The character begins as a human, with the body's collider in use. For a bot, IEBecomeZombie
    // later swaps the two.
    character.Find<CapsuleCollider>("ZombieBody").SetEnabled(false);
    player.navMeshObstacle = character.Add<NavMeshObstacle>();
    player.navMeshObstacle->radius = 0.7f;
    player.navMeshObstacle->SetEnabled(false);
    player.transformTreeEffect = {"fx/poof"};
    player.becomeZombieEffect = {"modes/zombie/ooze"};

    auto& blinker = character.Add<BlinkForListScript>();
    blinker.targetObject = {character.Find("Model")};
    blinker.blinkInterval = 0.125f;  // 24 flips in three seconds
    player.blickScript = blinker;

    // Only a bot has senses.
    for (const char* sense : {"Sensor", "TreeSensor"}) character.Find<SphereCollider>(sense).SetEnabled(false);

    auto& dial = character.Find("TreeClock").Add<FillQuadCountdown>();
    dial.fillClockObj = character.Find("TreeClock/Fill");
}

// A bot is a full player with an agent, senses and three levels of AI on top. WirePlayer has to
// run first, because the lines below look up its ZombiePlayerController and undo some of its
// settings.
void WireBot(Object& character) {
    WirePlayer(character);
    character.tag = Tags::TAG_BOT;
    // CatchByTouch looks at the tag of the object that holds the collider, so the body needs the
    // tag as well as the root.
    character.Find("Body").tag = Tags::TAG_BOT;
    auto& agent = character.Add<NavMeshAgent>();
    agent.speed = kBotRunSpeed;
    agent.acceleration = 40;
    agent.angularSpeed = 720;
    agent.radius = 0.45f;
    auto& player = character.Require<ZombiePlayerController>();
    player.navMeshAgent = agent;

    auto& bot = character.Add<ZombieBotController>();
    bot.groundLayerMask = Layers::Mask({Tags::LAYER_GROUND});
    bot.playerCollider = character.Find<CapsuleCollider>("Body");
    bot.zombieCollider = character.Find<CapsuleCollider>("ZombieBody");
    // This switches on again what WirePlayer has just switched off, so it must stay after that
    // call.
    for (const char* sense : {"Sensor", "TreeSensor"}) character.Find<SphereCollider>(sense).SetEnabled(true);
    character.Find("Sensor").Add<CharacterSensor>();
    character.Find("TreeSensor").Add<TransformTreeSensor>();
    bot._easyAI = character.Add<EasyZombieBotAI>();
    auto& normal = character.Add<NormalZombieBotAI>();
    // The normal level inherits the easy one's 0.35, and with 0.7 it hides twice as often when a
    // zombie comes near.
    normal.percentTransformTreeIfDanger = 0.7f;
    bot._normalAI = normal;
    bot._hardAI = character.Add<HardZombieBotAI>();
}

void WireZombie(Object& object) {
    auto& zombie = object.Add<ZombieController>();
    object.Add<TransformSmoother>();
    zombie.navMeshAgent = object.Add<NavMeshAgent>();
    zombie.navMeshAgent->acceleration = 30;
    zombie.navMeshAgent->angularSpeed = 540;
    zombie.navMeshAgent->radius = 0.45f;
    zombie.zombieAnimatorController = ZombieLook(object.Find("Model"));
    DressAsZombie(object.Find("Model"));
    zombie.collider = object.Require<CapsuleCollider>();
    zombie.raisingEffect = object.Find("Rising");
    zombie.zombieRenderer = object.Find("Model");
    object.Find("Sensor").Add<CharacterSensor>();
    // The radius is read from the prefab's own collider, so a change there reaches the controller
    // without a second number to keep in step.
    zombie.sensorRadius = object.Find<SphereCollider>("Sensor").radius;
}

void WireSpawner(Object& spawner) {
    auto& zombies = spawner.Add<ZombieSpawner>();
    // The template carries its wiring with it, so the prefab and WireZombie stay together wherever
    // a zombie is made from it.
    zombies.zombieTemplate = Spawnable("Zombie/Zombie", {"modes/zombie/zombie", WireZombie});
    // Each child of the spawner becomes a spawn area, so an object put there for another purpose
    // would become one too.
    for (Object& area : spawner.Children()) area.Add<ComplexSpawnArea>();
}

void WireArena(Object& arena) {
    // Each child of BridgeEntries becomes a trigger, so the scene alone decides how many ways onto
    // the bridge there are.
    for (Object& entry : arena.Find("BridgeEntries").Children()) entry.Add<BridgeTrigger>();
}

void WireHud(ZombieUIController& ui, Object& hud) {
    ui.joyStick = hud.Find<Stick>("Stick");
    Object& tree = hud.Find("Tree");
    auto& cooldown = tree.Add<CooldownButton>();
    cooldown.fillImg = tree.Find<Box>("Cooldown");
    cooldown.SetCooldown(10);
    tree.Add<CooldownButtonInputUI>();
    ui.btnTransformToTree = cooldown;
    ui.btnEndTransformTree = hud.Find("EndTree");

    auto& clock = hud.Add<TimerClockController>();
    clock.clockText = hud.Find<Text>("Clock/Time");
    clock.clockText->text = FormatClock(0);  // it counts from the start, and reads 00:00 until then
    hud.Find("Clock").Show();
    ui.timeClock = clock;
}

void WireCamera(Object& camera, ZombieGameController& game) {
    // It crosses a narrower range than the map, so that the walls stay at the picture's edges.
    auto& follow = camera.Add<TopDownCameraFollow>();
    follow.camPosOffset = {0, 17, 0};
    follow.minX = -9;
    follow.maxX = 9;
    // Across, the camera travels 18 of the map's 26 units, and along it 36 of 40. A change to the
    // map's size calls for a look at these limits too.
    follow.minZ = -30;
    follow.maxZ = 6;
    follow.mapSizeX = 26;
    follow.mapSizeZ = 40;
    follow.followSpeed = 30;
    follow.startFollow = false;  // the glide over the graveyard comes first
    game.camFollow = follow;

    auto& preview = camera.Add<ZombieMapPreviewController>();
    preview.gameCamera = camera;
    preview.follow = follow;
    preview.startPosition = {0, 44, -24};
    // The end of the glide is where the scene has placed the camera, so it is read before the
    // camera is moved to the start. Read afterwards, both ends would be the same point.
    preview.endPosition = camera.LocalPosition();
    preview.timeMove = 2.5f;
    camera.SetLocalPosition(preview.startPosition);
}

// The controllers come first, because the later steps store what they find in them.
void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<ZombieGameController, ZombieRoomController, ZombieUIController>();
    room.isSurvivalRoom = true;
    room.endRule = EndRule::Never;  // it decides itself, to score the last one left
    WireArena(root.Find("Arena"));
    Object& corners = root.Find("Corners");
    game.topLeftTransform = corners.Find("TopLeft");
    game.topRightTransform = corners.Find("TopRight");
    game.bottomLeftTransform = corners.Find("BottomLeft");
    game.bottomRightTransform = corners.Find("BottomRight");
    // The order of the children becomes the order of the list, and the bots depend on it: Flee
    // takes 0 and 2 as the ends of the bridge, HitBridgeTrigger takes 1. At least three are needed
    // for both to work.
    for (Object& point : root.Find("Arena/Bridge/Waypoints").Children()) game.listWayPointOnBridge.push_back(point);
    // This adds the ZombieSpawner that the next line looks up, so the two cannot change places.
    WireSpawner(root.Find("Spawner"));
    game.zombieSpawner = root.Find<ZombieSpawner>("Spawner");
    WireHud(ui, scene.hud);
    WireCamera(root.Find("Camera"), game);

    scene.AddCountdown();
    scene.AddAliveCounter();
    scene.PlaceNotices(190);  // under the clock, clear of the title at the end
}

// The ready screen's play, with its zombie dressed.
Template Demo() {
    const Template stage = DemoStage("demo", {"003", "011"});
    // The function keeps its own copy of the stage, since it is called after Demo has returned.
    // The stage's own wiring runs before the ghoul is dressed.
    return {stage.prefab, [stage](Object& root) {
                stage.wire(root);
                DressAsZombie(root.Find("Ghoul"));
            }};
}

}  // namespace

// People and bots share the survivor prefab, and only the wiring function sets them apart, so a
// change to that prefab reaches both.
Game Definition() {
    return Game::InFolder(
        "modes/zombie",
        {
            .gameTitle = GameEnum::ZombieGame,
            .gameScene = "Zombie",
            .gameDisplayName = "Zombie Night",
            .scene = {.wire = WireScene},
            .playerPrefab = {"survivor", WirePlayer},
            .botPrefab = {"survivor", WireBot},
            .instruction = "Run from the zombies! Tap TREE to hide for a while. Caught? Now you catch the others!",
            .demo = Demo(),
            .pilot = Survivor,
            // A zombie plays on, and never turns back.
            .invariants = {.isOut = [](const BasePlayerController&) { return false; },
                           .holds =
                               [](const BasePlayerController& participant) {
                                   // A cast to a reference throws for a participant of another
                                   // kind, so a wrong prefab cannot pass unnoticed here.
                                   const auto& survivor = dynamic_cast<const ZombiePlayerController&>(participant);
                                   // The text is empty for a human and changes to zombie when the
                                   // participant turns.
                                   return std::string(survivor.IsZombie() ? "zombie" : "");
                               }},
        });
}

}  // namespace game::modes::zombie
