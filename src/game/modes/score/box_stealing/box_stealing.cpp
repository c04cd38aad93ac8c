/*
 * Puts the mode together: the wiring functions add components to named scene and prefab objects
 * and fill in the references those components use later. Definition() hands WireScene, WirePlayer
 * and WireBot to the game framework as callbacks, along with the mode's name, demo and pilot.
 * WireScene prepares a match with its controllers, clock, score boxes and camera, while
 * WireStandAloneScene prepares the village with its own network manager and no match. Both scenes
 * share WireHouses, BoxTemplate and WireScenery, so a change to any of these reaches both.
 */
#include "game/modes/score/box_stealing/box_stealing.h"

#include "game/core/match/base_map_preview_controller.h"
#include "game/core/match/match_scene.h"
#include "game/modes/score/box_stealing/bot_controller.h"
#include "game/modes/score/box_stealing/cuop_qua_game_controller.h"
#include "game/modes/score/box_stealing/pilot.h"
#include "game/modes/score/box_stealing/scenery.h"
#include "game/modes/score/box_stealing/standalone.h"
#include "game/modes/shared/demo_stage.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::box_stealing {
namespace {

constexpr int kGameTime = 90;  // seconds

// Match players, bots and the thieves of the stand-alone scene all go through here.
void WirePlayer(Object& character) {
    auto& player = character.Add<Player>();
    player.WireParts();
    // Player::ChangePositionOnServer requires this component to teleport the thief.
    character.Add<TransformSmoother>();
    player.pickUpEffect = {"fx/pickup"};
    player.storeEffect = {"fx/sparkles"};
}

// A bot is a complete thief with a controller on top, so its pick-ups, stores and score run
// through the same Player code as a person's.
void WireBot(Object& character) {
    WirePlayer(character);
    character.Add<BotController>();
}

// Box::ShowEffects uses the rotor without a test, so it has to be set here; the fire is tested
// there.
Box& WireBox(Object& object) {
    auto& box = object.Add<Box>();
    // Player::TakeInHand switches the smoother off while the box rides in a thief's hands, and
    // UndoHold restores the setting it had before.
    object.Add<TransformSmoother>();
    box.rotor = object.Find("Present").Add<Rotor>();
    box.rotor->SetDirection({0, 1, 0}, 60);
    box.fire = object.Find("Fire");
    return box;
}

// The lambda only drops the reference that WireBox returns.
Template BoxTemplate() {
    return Spawnable("CuopQua/Box", {"modes/box_stealing/box", [](Object& box) { WireBox(box); }});
}

// The index is what ties a house to its thief: Player::index and Box::HomeIndex are compared with
// it.
Home& WireHome(Object& object, int index) {
    auto& home = object.Add<Home>();
    home.index = index;
    home.signMyHome = object.Find("Mine");
    home.signMyHome->Add<Rotor>().SetDirection({0, 1, 0}, 120);
    auto& bob = home.signMyHome->Add<Oscillation>();
    bob.amplitude = 0.25f;
    bob.angularSpeed = 200;
    home.ownerName = object.Find<Text>("Sign/Owner");
    home.chimneyParticle = object.Find("Smoke").Add<ChimneyParticle>();
    home.chimneyParticle->myParticleSystem = object.Find<ParticleSystem>("Smoke");
    int id = 0;
    // Scene order decides both the id and the filling order, since Home::GetSlot takes the first
    // free entry: the first child gets id 0 and is filled first. Ids start at 0 again in each
    // house.
    for (Object& place : object.Find("Slots").Children()) {
        home.boxSlots.push_back(place.Add<BoxSlot>());
        home.boxSlots.back()->id = id++;
    }
    return home;
}

// The list is filled in sibling order and each house takes its sibling index, so homeList[k] has
// index k, which HomeList::At relies on. Reordering the houses in the scene changes both together.
HomeList& WireHouses(Object& houses) {
    auto& list = houses.Add<HomeList>();
    for (Object& house : houses.Children()) list.homeList.push_back(WireHome(house, house.SiblingIndex()));
    return list;
}

void WireScenery(Object& root) {
    // Each child of Holes needs two children of its own, the two ends of one pair, and each end is
    // linked to the other.
    for (Object& pair : root.Find("Holes").Children()) {
        auto& first = pair.Child(0).Add<Hold>();
        auto& second = pair.Child(1).Add<Hold>();
        first.otherHold = second;
        second.otherHold = first;
    }
    // Spinners and bobbers are optional: a scene without them is wired all the same.
    if (const auto spinners = root.TryFind("Spinners")) {
        for (Object& spinner : spinners->Children()) spinner.Add<Rotor>().SetDirection({0, 1, 0}, 70);
    }
    if (const auto bobbers = root.TryFind("Bobbers")) {
        for (Object& bobber : bobbers->Children()) {
            auto& bob = bobber.Add<Oscillation>();
            // Neighbours start at different phases, 0, 47, 94 and so on, so that they do not bob
            // in step.
            bob.startPhase = 47.f * static_cast<float>(bobber.SiblingIndex());
        }
    }
}

// Fills in what CuopQuaGameController uses without a null test once the session starts, such as
// the joystick, clock, houses, spawner and score boxes. A new reference of that kind has to be set
// here too.
void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<CuopQuaGameController, CuopQuaRoomController, CuopQuaUIController>();
    (void)room;
    (void)ui;
    game.gameName = GameEnum::CuopQua;
    game.clock = scene.AddClock(kGameTime);
    game.joystick = scene.hud.Find<Stick>("Stick");

    game.homes = WireHouses(root.Find("Houses"));

    Object& boxes = root.Find("Boxes");
    game.boxServices = boxes.Add<BoxServices>();
    // BoxServices::GetBox spawns from this template, so it has to be set before the first box is
    // asked for.
    game.boxServices->box = BoxTemplate();
    game.boxSpawner = boxes.Add<BoxSpawner>();

    game.scoreBoxesController = scene.hud.Find("ScoreBoxes").Add<ScoreBoxesController>();
    // CreateIndexForAllPlayer gives the participant at place n the entry n of this list, so the
    // scene order of the score boxes is the order of the room.
    for (Object& place : scene.hud.Find("ScoreBoxes").Children()) {
        auto& scoreBox = place.Add<ScoreBoxController>();
        scoreBox.imageBackground = place.Find("Card");
        scoreBox.scoreText = place.Find<Text>("Card/Score");
        scoreBox.playerNameText = place.Find<Text>("Card/Name");
        game.scoreBoxesController->scoreBoxList.push_back(scoreBox);
    }

    auto& camera = root.Find("Camera").Add<CameraDriver>();
    camera.startCamera = root.Find<VirtualCamera>("StartCamera");
    camera.virtualCamera = root.Find<VirtualCamera>("FollowCamera");
    game.cameraDriver = camera;
    root.Add<BaseMapPreviewController>();

    WireScenery(root);
    scene.AddCountdown();
}

// The houses, the box services and a spawner that waits for the play, which nothing here starts.
void WireStandAloneScene(Object& root) {
    root.name = kStandAloneScene;
    // The list is not kept, as there is no game controller to hold it; it is reached through
    // HomeList::Instance().
    WireHouses(root.Find("Houses"));
    Object& boxes = root.Find("Boxes");
    boxes.Add<BoxServices>().box = BoxTemplate();
    auto& spawner = boxes.Add<BoxSpawner>();
    spawner.SetEnabled(false);
    root.Add<GameManager>()._boxSpawner = spawner;

    auto& network = root.Find("Network").Add<MyNetworkManager>();
    network.playerPrefab = Spawnable("CuopQua/Thief", {"modes/box_stealing/thief", WirePlayer});

    Object& prepare = root.Find("Prepare");
    prepare.Add<PrepareCanvas>().textAnimator = prepare.Find<Animator>("CountDown");
    WireScenery(root);
}

}  // namespace

Template StandAloneScene() {
    return {"modes/box_stealing/standalone", WireStandAloneScene};
}

Game Definition() {
    return Game::InFolder("modes/box_stealing",
                          {
                              .gameTitle = GameEnum::CuopQua,
                              .gameScene = "CuopQua",
                              .gameDisplayName = "Present Thieves",
                              .scene = {.wire = WireScene},
                              .playerPrefab = {"thief", WirePlayer},
                              .botPrefab = {"thief", WireBot},
                              .instruction = "Carry presents home, and steal them from other houses! Most presents "
                                             "at the bell wins.",
                              .demo = DemoStage("demo", {"000", "001", "002"}),
                              .pilot = GreedyThief,
                              .invariants = {.holds =
                                                 [](const BasePlayerController& participant) {
                                                     // A cast to a reference throws if the participant is
                                                     // not a Player. A thief with three points reads as
                                                     // "a box, score 3" while it carries, and as "score
                                                     // 3" with empty hands.
                                                     const auto& thief = dynamic_cast<const Player&>(participant);
                                                     return fmt::format("{}score {}", thief.BoxInHand ? "a box, " : "",
                                                                        thief.score);
                                                 }},
                          });
}

}  // namespace game::modes::box_stealing
