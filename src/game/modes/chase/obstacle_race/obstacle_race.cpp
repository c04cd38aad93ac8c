/*
 * Describes the mode to the game framework and attaches its components to the objects of the scene
 * and of the characters. Definition names the wiring functions: WireScene for the track,
 * WirePlayer for a person and WireBot for a bot. WireScene builds the controllers first, then
 * passes them or their parts to the smaller functions, and last sets up the clock, the race
 * positions and the camera. Objects are looked up by name and lists are filled in child order, so
 * the scene's names and the order of its children are part of the contract.
 */
#include "game/modes/chase/obstacle_race/obstacle_race.h"

#include "game/core/hud/racing_position_tracker.h"
#include "game/core/match/match_scene.h"
#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"
#include "game/modes/chase/obstacle_race/monster_game_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"
#include "game/modes/chase/obstacle_race/obstacles.h"
#include "game/modes/chase/obstacle_race/pilot.h"
#include "game/modes/chase/obstacle_race/track_triggers.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"
#include "game/modes/shared/monster_camera_follower.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::obstacle_race {
namespace {

// A long enough race for a careful runner to finish, with a few of the monster's turns to spare.
constexpr int kGameTime = 120;  // seconds

void WirePlayer(Object& character) {
    auto& runner = character.Add<MonsterPlayerController>();
    runner.WireParts();
    // Required by the racer's respawn and by its move to the podium, both of which teleport
    // through it.
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();
    runner._footTransform = character.Find("Foot");
    // The same layer that OnControllerHit accepts, so the ground ray and the edge push agree on
    // what ground is.
    runner._groundLayerMask = Layers::Mask({"Ground"});
    runner.stunParticleSystem = character.Find("Stars");
    runner.reviveEffect = {"modes/obstacle_race/revive"};
    runner.teleportEffect = {"fx/poof"};
    auto& blink = character.Add<BlinkScript>();
    blink.targetObject = character.Find("Model");
    blink.timeBlink = 8;
    runner.blinkScript = blink;
}

void WireBot(Object& character) {
    // A bot is a complete racer first, so hits, respawns and the finish work for it as for a
    // person.
    WirePlayer(character);
    character.tag = GameTags::BOT_TAG;
    auto& bot = character.Add<MonsterGameBotController>();
    bot._wallLayerMask = Layers::Mask({"Wall"});
    bot._monsterLayerMask = Layers::Mask({"Monster"});
    bot._rockLayerMask = Layers::Mask({"Rock"});
    bot._playerLayerMask = Layers::Mask({"Player"});
    bot._aiDetectMonsterSensorRadius = 3.2f;

    auto& easy = character.Add<EasyMonsterAI>();
    easy._percentStopWhenMonsterSpot = 0.72f;
    easy.timeStayWhenDogleMonster = 1.1f;
    auto& normal = character.Add<NormalMonsterAI>();
    normal._percentSmart = 0.5f;
    normal._percentDodgeUmbrella = 0.45f;
    auto& hard = character.Add<HardMonsterAI>();
    hard.timeStayWhenDogleMonster = 0.6f;
    // All three difficulties are attached to every bot and handed over together.
    bot._easyAI = easy;
    bot._normalAI = normal;
    bot._hardAI = hard;
}

MonsterController& WireMonster(Object& object) {
    auto& view = object.Find("ViewCone").Add<FieldOfView>();
    view.meshFilter = object.Find<Shape>("ViewCone");
    view.targetBoneTransform = object.FindBelow("Gaze");
    // The wide scan is fifteen times the narrow focus in this scale.
    view.scanAllScaleX = 0.3f;
    view.focusScaleX = 0.02f;
    // The monster's turn also reads this: it holds its focus for this time plus one second, 2 s
    // here.
    view.lerpFocusTime = 1;

    auto& monster = object.Add<MonsterController>();
    monster._fieldOfView = view;
    return monster;
}

void WireCheckpoints(Object& checkpoints, MonsterGameController& game) {
    for (Object& respawn : checkpoints.Children()) {
        auto& checkpoint = respawn.Find("Trigger").Add<CheckPointController>();
        // The index is the child's place in the scene, so the children must stand in running
        // order. Child 0 is the start, where a racer returns before it has passed any checkpoint.
        checkpoint.checkPointIndex = respawn.SiblingIndex();
        // Looked up with TryFind because a checkpoint may have no burst, unlike the trigger, which
        // is fetched with Find.
        checkpoint.passCheckPointParticleSystem = respawn.TryFind("Burst");
        checkpoint._animator = respawn.GetComponent<Animator>();
        if (checkpoint.checkPointIndex == 0) game.firstCheckPoint = respawn;
    }
}

void WireUmbrellas(Object& field) {
    for (Object& object : field.Find("Umbrellas").Children()) {
        auto& umbrella = object.Add<MonsterUmbrella>();
        umbrella.animator = object.GetComponent<Animator>();
        // Both corners belong to the field, so all its umbrellas share the same bounds.
        umbrella.topLeftPath = field.Find("TopLeft");
        umbrella.bottomRightPath = field.Find("BottomRight");
        umbrella.rayOrigin = object.Find("RayOrigin");
        umbrella.wallLayerMask = Layers::Mask({"Wall", "Rock"});
        umbrella.distanceJump = 2;
        umbrella.timeJump = 0.55f;
        umbrella.heightJump = 1.3f;
        // Starts and ends at 0 and peaks at 1 slightly before the middle.
        umbrella.jumpAnimationCurve = {{0, 0}, {0.45f, 1}, {1, 0}};
        umbrella.timeDelay = 0.6f;
        umbrella.timeRotate = 0.25f;
        umbrella.jumpDelay = 0.15f;
    }
}

void WireFireBalls(Object& lane) {
    for (Object& object : lane.Children()) {
        auto& path = object.Find("Path").Add<ZigzacMovementPath>();
        // The points are stored in child order, which makes the scene's order the order of the
        // path.
        for (Object& point : object.Find("Path").Children()) path.listPointInPath.push_back(point);
        auto& ball = object.Find("Ball").Add<MonsterFireBall>();
        ball.movementPath = path;
        ball.moveSpeed = 3.6f;
        ball.rotateSpeed = 600;
    }
}

void WireFishBridge(Object& bridge) {
    auto& control = bridge.Add<DeathBrigeControl>();
    for (Object& leap : bridge.Find("Leaps").Children()) {
        auto& fish = leap.Find("Fish").Add<Fish>();
        // The curve sits on the leap, the parent, and not on the fish that travels along it.
        fish.fishMoveCurve = leap.Add<BezierCurve>();
        // The two middle points only pull the curve upwards. Halfway, a cubic Bezier is at height
        // (-1.4 + 3 * 4.2 + 3 * 4.2 - 1.4) / 8 = 2.8, not 4.2.
        fish.fishMoveCurve->points = {Vec3(-5.5f, -1.4f, 0), Vec3(-2, 4.2f, 0), Vec3(2, 4.2f, 0), Vec3(5.5f, -1.4f, 0)};
        // A straight line from 0 to 1, so the leap is neither eased in nor out.
        fish.jumpSpeedCurve = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
        fish.timeJump = 1.5f;
        // Alternates along the bridge: leaps 0, 1, 2 and 3 get 0, 1, 0 and 1.
        fish.fishDirection = leap.SiblingIndex() % 2;
        // The same fish is known to the bridge's control and to its own warning trigger.
        control.fishes.push_back(fish);
        leap.Find("Warn").Add<FishTrigger>()._fish = fish;
    }
}

void WireFinalBridge(Object& bridge) {
    auto& red = bridge.Find("RedTrap").Add<RotateTrap>();
    // 0 and 360 are one heading, listed at both ends of the turn: an angle of 355 is 5 away from
    // the second and 355 from the first.
    red.dangerRotations = {0, 360};
    red.rotateDirection = RotateDirection::CLOCK_WISE;
    red.rotateInterval = 3;
    auto& blue = bridge.Find("BlueTrap").Add<RotateTrap>();
    blue.dangerRotations = {180};
    blue.rotateDirection = RotateDirection::COUNTER_CLOCK_WISE;
    blue.rotateInterval = 2.6f;

    auto& entry = bridge.Find("Entry").Add<FinalBridgeTrigger>();
    entry._redTrap = red;
    entry._blueTrap = blue;
    // Child order again gives the order of the points.
    for (Object& point : bridge.Find("RightPath").Children()) entry._rightPath.push_back(point);
    bridge.Find("SafeArea").Add<SafeAreaInFinalBridgeTrigger>();
}

// `trackLength` is the z of the finish line. The follower and the map preview share one camera,
// and the follower is returned so that spectating can use it.
MonsterCameraFollower& WireCamera(Object& camera, float trackLength) {
    // It rises as the monster looms, so that the runner and the monster stay in one view.
    auto& follower = camera.Add<MonsterCameraFollower>();
    follower.startOffset = {0, -8.5f, 12};
    follower.endOffset = {0, -10, 13};
    follower.startRotation = 24;
    follower.endRotation = 20;
    follower.mapLength = trackLength;
    follower.followSpeed = 40;
    follower._minY = 3;

    auto& preview = camera.Add<MonsterGameMapPreviewController>();
    preview.gameCamera = camera;
    preview.startPosition = {0, 24, 96};
    preview.timeMove = 3;
    return follower;
}

void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<MonsterGameController, MonsterRoomController, MonsterUIController>();
    room.endRule = EndRule::LastStanding;

    Object& track = root.Find("Track");
    WireCheckpoints(track.Find("Checkpoints"), game);
    for (Object& zone : track.Find("SafeZones").Children()) zone.Add<SafeZoneController>();
    track.Find("DeathZone").Add<DeathZone>();
    Object& finish = track.Find("Finish");
    finish.Add<FinishGroundController>();
    // Child 0 must be the winner's spot, because place 1 reads entry 0. The number of children
    // sets how many finishers get a spot.
    for (Object& spot : root.Find("Podium").Children()) game.endGamePositionTransforms.push_back(spot);
    WireUmbrellas(root.Find("UmbrellaField"));
    WireFireBalls(root.Find("FireBalls"));
    WireFishBridge(root.Find("FishBridge"));
    WireFinalBridge(root.Find("FinalBridge"));

    game.isGhostFeatured = false;
    game.monster = WireMonster(root.Find("Monster"));
    game.monsterUIController = ui;
    // Has to come before AddClock, which takes the value as its argument; the controller's default
    // is only 10 s.
    ui.GameTime = kGameTime;
    // One clock serves both: the interface shows it, and the game ends the match and times the
    // finishers by it.
    ui.gameClock = game.countDownClockController = scene.AddClock(ui.GameTime);
    ui.joyStick = scene.hud.Find<Stick>("Stick");
    ui.countDownSign = scene.hud.Find("Warning");
    ui.countDownText = scene.hud.Find<Text>("Warning/Text");

    const float finishZ = finish.Position().z;
    std::vector<float> checkpointsZ;
    for (Object& respawn : track.Find("Checkpoints").Children()) {
        // The start is left out, so checkpoint 2 lands at entry 1. This matches PassCheckPoint,
        // which takes 1 off the index.
        if (respawn.SiblingIndex() > 0) checkpointsZ.push_back(respawn.Position().z);
    }
    scene.AddCountdown();
    scene.PlaceNotices(310);
    scene.AddRacingPositions(finishZ - PlayerRacingPositionUI::MAP_DISTANCE, checkpointsZ);
    scene.AddSpectating(WireCamera(root.Find("Camera"), finishZ));
}

}  // namespace

// WireScene calls this function itself. That does not recurse, because the definition only stores
// the wiring functions and does not run them.
Game Definition() {
    return Game::InFolder(
        "modes/obstacle_race",
        {
            .gameTitle = GameEnum::MonsterGame_Old,
            .gameScene = "MonsterGame_Old",
            .gameDisplayName = "Sneaky Dash",
            .scene = {.wire = WireScene},
            .playerPrefab = {"runner", WirePlayer},
            .botPrefab = {"runner", WireBot},
            .instruction = "Dash past the umbrellas, fire balls and fish! Stand still when the monster turns round.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = WaryRunner,
            // A finisher is taken to the podium two seconds after the line, and stands there from then on.
            .invariants = {.isOut =
                               [](const BasePlayerController& participant) {
                                   // A reference cast throws if the type does not match. It holds
                                   // here because both prefabs get their MonsterPlayerController
                                   // from WirePlayer.
                                   return dynamic_cast<const MonsterPlayerController&>(participant).IsOnThePodium();
                               }},
        });
}

}  // namespace game::modes::obstacle_race
