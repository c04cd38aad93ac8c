/*
 * Puts the race together from its prefabs. Definition supplies the table of texts, prefabs and
 * callbacks, and WireScene builds the match: controllers, finish, traps, robot, soldiers, clock,
 * buttons and camera. The finish object's z is read once and handed to the game, the race bar and
 * the camera, so the three agree on the track's length. The helpers return what they have wired,
 * and WireScene stores it in the controllers or passes it on.
 */
#include "game/modes/chase/doll_robot/doll_robot.h"

#include "game/core/hud/racing_position_tracker.h"
#include "game/core/match/match_scene.h"
#include "game/modes/chase/doll_robot/bots/squid_game_bot_controller.h"
#include "game/modes/chase/doll_robot/pilot.h"
#include "game/modes/chase/doll_robot/squid_game_controller.h"
#include "game/modes/chase/doll_robot/squid_game_room_controller.h"
#include "game/modes/chase/doll_robot/traps.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"
#include "game/modes/shared/monster_camera_follower.h"

namespace game::modes::doll_robot {
namespace {

constexpr int kGameTime = 60;  // seconds

void WirePlayer(Object& character) {
    auto& player = character.Add<SquidGamePlayerController>();
    player.WireParts();
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();

    // The HitBox goes on the fist, a child object, and the player keeps the reference to it.
    player.hitBox = character.Find("Fist").Add<HitBox>();
    player.stunEffect = character.Find("Stars");
    player.getShootedEffect = character.Find("Shot");
    player.punchEffect = {"fx/hit"};

    player.ghost = character.Find("Ghost").Add<GhostAIController>();
    player.ghost->game = GameEnum::MonsterGame;
    player.ghost->groundLayerMask = Layers::Mask({"Ground"});
}

// Takes the player wiring first, then adds the bot controller and one brain for each level. The
// tunings differ in delay, in how often a sign is missed and in the punch cooldown: 20, 12 and 7
// seconds from easy to hard.
void WireBot(Object& character) {
    WirePlayer(character);
    auto& bot = character.Add<SquidGameBotController>();
    bot.playerLayerMask = Layers::Mask({"Player"});
    // In the second half of the track this level misses three signs in ten, and stops 0.4 to 0.9
    // seconds after one that it notices.
    bot._easyAI = character.Add<EasySquidGameAI>(BotTuning{
        .fastResponseTime = 0.4f, .slowResponseTime = 0.9f, .percentDetectRobotBehaviour = 0.7f, .punchCooldonw = 20});
    // The reaction bounds stay at 0 because this level gives its IDLE order directly and does not
    // go through StopAfterAMoment.
    bot._normalAI =
        character.Add<NormalSquidGameAI>(BotTuning{.percentDetectRobotBehaviour = 0.8f, .punchCooldonw = 12});
    // Its delay varies by just 0.09 seconds, so this level stops almost on a beat, and it misses 4
    // signs in 100.
    bot._hardAI = character.Add<HardSquidGameAI>(BotTuning{.fastResponseTime = 0.38f,
                                                           .slowResponseTime = 0.47f,
                                                           .percentDetectRobotBehaviour = 0.96f,
                                                           .punchCooldonw = 7});
}

SquidGameRobotController& WireRobot(Object& object) {
    auto& robot = object.Add<SquidGameRobotController>();
    // The head takes most of three seconds to wind up, and the bold run through that too.
    robot.gameConfig = {.minTime = 1.2f, .maxTime = 3, .percent_fast_scan = 40};
    robot.timeScanning = 2.2f;
    robot.smokeNormal = object.FindBelow("Steam");
    robot.smokeFast = object.FindBelow("Fumes");

    // The ViewCone object carries both the FieldOfView and the Shape handed to it as meshFilter,
    // whereas the bone it follows belongs to the robot's body.
    robot.fieldOfView = object.Find("ViewCone").Add<FieldOfView>();
    robot.fieldOfView->meshFilter = object.Find<Shape>("ViewCone");
    robot.fieldOfView->targetBoneTransform = object.FindBelow("Gaze");
    return robot;
}

// Gives the soldiers in the order of the squad's children, each with its own muzzle effect.
std::vector<Ref<SoilderController>> WireSoldiers(Object& squad) {
    std::vector<Ref<SoilderController>> soldiers;
    for (Object& object : squad.Children()) {
        soldiers.push_back(object.Add<SoilderController>());
        soldiers.back()->shootEffect = object.FindBelow("Muzzle");
    }
    return soldiers;
}

// Relies on two conventions in the prefab: a child of Groups bears the name of a GroupTrapType,
// and the children of Nodes stand in order from start to finish.
void WireTraps(Object& traps) {
    using enum GroupTrapType;
    // The groups grow toward the finish.
    const std::array<NodeToSpawnTrap::Rates, 5> rates{{
        {{One, 1}, {Two, 1}},
        {{Two, 2}, {Three, 2}, {Four, 1}},
        {{Two, 1}, {Three, 2}, {Four, 2}},
        {{Three, 1}, {Four, 2}, {Five, 2}},
        {{Four, 1}, {Five, 2}, {Six, 2}},
    }};

    auto& spawner = traps.Add<TrapSpawner>();
    spawner.trap =
        Spawnable("MonsterGame/Trap", {"modes/doll_robot/trap", [](Object& trap) { trap.Add<TrapController>(); }});
    for (Object& layout : traps.Find("Groups").Children()) {
        spawner.groups.push_back(layout.Add<GroupTrapController>());
        // The object's name is parsed as the enumerator, so a layout called "Three" becomes
        // GroupTrapType::Three. A name outside the enum leaves value() with nothing to return.
        spawner.groups.back()->myType = ParseEnum<GroupTrapType>(layout.name).value();
    }
    for (Object& node : traps.Find("Nodes").Children()) {
        spawner.listSpawnTrapGroupNode.push_back(node.Add<NodeToSpawnTrap>());
        // The place among its siblings picks the row: the first node gets One and Two at equal
        // rates, the fifth Four, Five and Six at 1 : 2 : 2. With five rows, at() throws
        // std::out_of_range for a sixth node, so a longer track needs more rows.
        spawner.listSpawnTrapGroupNode.back()->rateDictionary = rates.at(node.SiblingIndex());
    }
}

MonsterCameraFollower& WireCamera(Object& camera, float trackLength) {
    // It sinks and looks up as the robot looms, so that the head stays in view.
    auto& follower = camera.Add<MonsterCameraFollower>();
    follower.startOffset = {0, -8, 13.5f};
    follower.endOffset = {0, -6, 16};
    follower.startRotation = 13;
    follower.endRotation = -3;
    follower.mapLength = trackLength;
    // Halfway along, the curve stands at 0.35 and not at 0.5, which leaves 65 percent of its rise
    // to the second half.
    follower.lerpCurve = {{0, 0}, {0.5f, 0.35f}, {1, 1}};
    follower.followSpeed = 40;
    follower._minY = 3;

    auto& preview = camera.Add<MonsterGameMapPreviewController>();
    preview.gameCamera = camera;
    preview.startPosition = {0, 20, 84};
    preview.timeMove = 3;
    return follower;
}

// The controllers come first, since the later steps write into game, room and ui.
void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<SquidGameController, SquidGameRoomController, SquidGameUIController>();
    room.endRule = EndRule::LastStanding;
    Object& finish = root.Find("Track/Finish");
    finish.Add<SquidGameFinishTrigger>();
    // Used below as a length too, which presumes that the track starts at z = 0. Moving the finish
    // in the prefab carries the line, the race bar and the camera along.
    const float finishZ = finish.LocalPosition().z;
    WireTraps(root.Find("Traps"));

    game.isGhostFeatured = true;
    game.finishLineZ = finishZ;
    game.robot = WireRobot(root.Find("Robot"));
    game.soilders = WireSoldiers(root.Find("Soldiers"));
    // The clock is created from kGameTime and handed to the game, which keeps the reference.
    game.countDownClockController = scene.AddClock(kGameTime);
    game.squidGameUIController = ui;

    ui.joyStick = scene.hud.Find<Stick>("Stick");
    ui.punchBtn = scene.hud.Find("Punch");
    ui.signal = scene.hud.Find("Signal");

    scene.AddCountdown();
    scene.PlaceNotices(310);  // below the race bar and its markers, and above the robot's head at the start
    scene.AddRacingPositions(finishZ - PlayerRacingPositionUI::MAP_DISTANCE);
    // The follower that WireCamera returns goes straight to spectating, so no controller is given
    // it here.
    scene.AddSpectating(WireCamera(root.Find("Camera"), finishZ));
}

}  // namespace

// Players and bots share the "runner" prefab and differ in the wiring callback alone.
Game Definition() {
    return Game::InFolder(
        "modes/doll_robot",
        {
            .gameTitle = GameEnum::MonsterGame,
            .gameScene = "MonsterGame",
            .gameDisplayName = "Freeze, Dolly!",
            .scene = {.wire = WireScene},
            .playerPrefab = {"runner", WirePlayer},
            .botPrefab = {"runner", WireBot},
            .instruction = "Race to the finish, but freeze when Dolly looks! Dodge the traps and punch your rivals.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = CarefulRunner,
            // Death and the finish line are final, whatever reaches the runner later.
            .invariants = {.isOut =
                               [](const BasePlayerController& participant) {
                                   // Both callbacks add a SquidGamePlayerController, so the cast
                                   // succeeds for them; another type would throw std::bad_cast.
                                   // Either condition alone is enough to count a runner as out.
                                   const auto& runner = dynamic_cast<const SquidGamePlayerController&>(participant);
                                   return runner.IsDie() || runner.HasCrossedTheLine();
                               }},
        });
}

}  // namespace game::modes::doll_robot
