/*
 * Opens the developers' test scenes one after another and checks that the components in them do
 * what each scene is there to show. A test usually loads a scene by name, finds its component,
 * feeds keys, steering or taps through Input, runs the virtual clock and then compares positions,
 * texts or states. A few tests skip the scene and add the component to a fresh object, to call its
 * methods directly. The tests at the end start a real master server in this process and connect a
 * client to it over the loopback address.
 */
#include "game/devtools/test_scenes.h"

#include <thread>

#include "game/devtools/dev_info.h"
#include "game/devtools/master_examples.h"
#include "game/devtools/prototypes.h"
#include "game/devtools/test_components.h"
#include "game/frontend/home/front_door.h"
#include "game/hosting/link/module_manager.h"
#include "game/hosting/link/vantor_client.h"
#include "game/hosting/link/vantor_server.h"
#include "game/hosting/master/process_spawner.h"
#include "game/hosting/setup/build_setup.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game::devtools {
namespace {

class TestScenesTest : public frontend::FrontDoorTest {
protected:
    void SetUp() override { StartUp(); }

    // Loading takes some frames, so this waits up to five seconds for the scene. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Open(const std::string& scene) {
        Scenes::Instance().Load(scene);
        ASSERT_TRUE(Reaches(scene, 5)) << scene;
    }
};

TEST_F(TestScenesTest, EveryOneLoadsAndRunsWithoutAFault) {
    // Goes through the list itself, so a scene added to TestScenes() is covered without a change
    // here.
    for (const TestScene& scene : TestScenes()) {
        Open(scene.name);
        cluster.Run(1);
    }
    // Escape in the rotating cube's scene goes to the sample scene.
    Open("RotateCuber");
    Input::Instance().TapKey(Key::Escape);
    EXPECT_TRUE(Reaches("SampleScene", 2));
}

TEST_F(TestScenesTest, TheTestCharacterLandsWhereItJumpedFrom) {
    Open("TestScene");
    const auto character = DorrinTestPlayerController::Instance();
    ASSERT_TRUE(character);
    // Taken before the jump. The landing is compared with it as an equal float, so the character
    // has to be put back on this exact height; the extra second at the end shows that it does not
    // sink afterwards.
    const float ground = character->Self().LocalPosition().y;
    Input::Instance().TapKey(Key::Space);
    cluster.Run(0.2);
    EXPECT_EQ(character->currentState, DorrinTestPlayerController::State::Jump);
    EXPECT_GT(character->Self().LocalPosition().y, ground);
    cluster.Run(3);
    EXPECT_EQ(character->currentState, DorrinTestPlayerController::State::Idle);
    EXPECT_FLOAT_EQ(character->Self().LocalPosition().y, ground);
    cluster.Run(1);
    EXPECT_FLOAT_EQ(character->Self().LocalPosition().y, ground);
}

TEST_F(TestScenesTest, TheWalkerStandsOnTheGroundAndItsBoxFindsTheWall) {
    Open("Probes");
    const auto walker = FindComponent<TestPlayerController>();
    const auto box = FindComponent<TestOverlapBox>();
    cluster.Run(1);
    EXPECT_TRUE(walker->groundedPlayer);
    // The box must start clear of the wall, or finding it later would not show that the walk led
    // there.
    EXPECT_THAT(box->found, testing::Not(testing::Contains("Wall")));
    Input::Instance().Steer({0, 1});
    EXPECT_TRUE(cluster.RunUntil([&] { return std::ranges::count(box->found, "Wall") > 0; }, 5));
    Input::Instance().Steer(Vec2(0));
    cluster.Run(1);
    // The wall holds the walker back, so it never gets as far as z = 3.
    EXPECT_LT(walker->Self().Position().z, 3);
}

TEST_F(TestScenesTest, TheCharacterWalksOnThePlatformAndSpaceDropsItThrough) {
    Open("TestCharacterController");
    const auto character = FindComponent<TestCharacterController>();
    cluster.Run(1);
    ASSERT_TRUE(character->isGrounded);
    const float onPlatform = character->Self().Position().y;
    EXPECT_GT(onPlatform, 1.5f);

    // A short press, long enough to move more than 0.3 along z but not to walk off the platform:
    // the height has to stay the same.
    Input::Instance().PressKey(Key::W);
    cluster.Run(0.25);
    Input::Instance().ReleaseKey(Key::W);
    cluster.Run(0.5);
    EXPECT_GT(character->Self().Position().z, 0.3f);
    EXPECT_NEAR(character->Self().Position().y, onPlatform, 0.05f);

    Input::Instance().TapKey(Key::Space);
    cluster.Run(2);
    EXPECT_TRUE(character->isGrounded);
    // It fell through the platform and stands on the ground at height 0.
    EXPECT_NEAR(character->Self().Position().y, 0, 0.06f);
}

TEST_F(TestScenesTest, ThePathRoundTheWallIsDrawnUntilTheAgentArrives) {
    Open("TestNavMesh");
    const auto debugger = FindComponent<NavMeshDebugger>();
    const auto target = FindComponent<TestNavMesh>()->target;
    cluster.Run(0.5);
    ASSERT_TRUE(debugger->agent->HasPath());
    // A reference to the line's own points, so the checks below read what is drawn now.
    const std::vector<Vec3>& points = debugger->lineRenderer->points;
    EXPECT_TRUE(debugger->lineRenderer->IsEnabled());
    ASSERT_GE(points.size(), 3u);  // the wall stands between
    EXPECT_LT(glm::distance(points.front(), debugger->agent->Self().Position()), 0.1f);
    EXPECT_LT(glm::distance(points.back(), target->Position()), 0.5f);
    EXPECT_TRUE(cluster.RunUntil([&] { return !debugger->agent->HasPath(); }, 20));
    // The path ends first; the debugger needs another frame to notice and hide its line.
    cluster.Run(0.1);
    EXPECT_FALSE(debugger->lineRenderer->IsEnabled());
}

TEST_F(TestScenesTest, ThePictureComesFromItsFolderByName) {
    Open("SpritePackaerTest");
    const auto test = FindComponent<SpritePackaerTest>();
    EXPECT_EQ(test->testImg->sprite, "icons/crown");
    test->spriteName = "coin";
    Input::Instance().TapKey(Key::A);
    cluster.Run(0.1);
    EXPECT_EQ(test->testImg->sprite, "icons/coin");
    test->spriteName = "no such picture";
    // An unknown name is reported by the result, and the picture shown before stays.
    EXPECT_FALSE(test->ShowSprite());
    EXPECT_EQ(test->testImg->sprite, "icons/coin");
}

TEST_F(TestScenesTest, ThePlayerClientSaysSoWhenNoMasterAnswers) {
    Open("MasterClient");
    // Held by reference, so the same banner is read again after its text has changed.
    const Text& banner = FindTarget("#Client/Banner")->Require<Text>();
    EXPECT_THAT(banner.text, testing::HasSubstr("Connecting to the master at "));
    // Long enough for the attempt to connect to run out, as nothing listens there.
    cluster.Run(4);
    EXPECT_THAT(banner.text, testing::HasSubstr("No master server answers at "));
    const auto client = FindComponent<PlayerClientGUI>();
    EXPECT_TRUE(client->RootLoginPanel->IsActive());
    EXPECT_FALSE(client->RootMainPanel->IsActive());
    EXPECT_TRUE(FindComponent<LoginGUI>()->passwordField->masked);
}

TEST_F(TestScenesTest, TheSliderSetsTheTimeScaleAndResetLoadsTheSceneAgain) {
    Open("DevControls");
    auto& slider = FindTarget("#Controls/TimeScale")->Require<Slider>();
    EXPECT_EQ(slider.value, 1);
    slider.Set(2.5f);
    EXPECT_EQ(Time::Scale(), 2.5f);
    // The time scale is global, so it is put back at once; everything after this would otherwise
    // run two and a half times as fast.
    Time::SetScale(1);

    // Counting begins after Open has finished, so only the load that the button causes is counted.
    // The comparison adds 1 for this scene and 0 for others.
    int loads = 0;
    Scenes::Instance().onLoaded.Subscribe(this,
                                          [&](const std::string& name, LoadMode) { loads += name == "DevControls"; });
    Tap("#DebugMenu/Reset");
    EXPECT_EQ(loads, 1);
}

TEST_F(TestScenesTest, TheTestUIWritesItsLinesShowsTheDictionaryAndResetLoadsItAgain) {
    Open("TestUI");
    Tap("#Panel/Test");
    Tap("#Panel/Card");
    Tap("#Panel/Card");
    EXPECT_EQ(phone.Logged("Test UI: the button was clicked"), 1);
    EXPECT_EQ(phone.Logged("Test UI: the object was pressed"), 2);
    // The two lines order their entries differently: the names have Hi first, the counts have
    // Hello first.
    EXPECT_EQ(FindTarget("#Dictionary/Names")->Require<Text>().text, "Names: Hi, Hello");
    EXPECT_EQ(FindTarget("#Dictionary/Counts")->Require<Text>().text, "Counts: Hello = 5, Hi = 1");

    ASSERT_TRUE(TestReplay::Instance());
    EXPECT_FALSE(TestReplay::Instance()->isOutOfEnergy);
    Tap("#Replay/Toggle");
    EXPECT_TRUE(TestReplay::Instance()->isOutOfEnergy);

    int loads = 0;
    Scenes::Instance().onLoaded.Subscribe(this, [&](const std::string& name, LoadMode) { loads += name == "TestUI"; });
    Tap("RESET");
    EXPECT_EQ(loads, 1);
    // The reload replaces the object, so Instance() is asked again, and the switch set above is
    // off in the new one.
    ASSERT_TRUE(TestReplay::Instance());
    EXPECT_FALSE(TestReplay::Instance()->isOutOfEnergy);
}

TEST_F(TestScenesTest, TheMovementTestsFollowTheSteeringAndSpaceStepsTheBoard) {
    Open("Movement");
    const auto simple = FindComponent<SimpleMovementTest>();
    const auto walker = FindComponent<testMovement>();
    const auto board = FindComponent<McoreBoard>();
    // Lets the walker come to rest on the ground before the starting positions are taken.
    cluster.Run(0.5);
    ASSERT_TRUE(walker->groundedPlayer);
    const Vec3 simpleFrom = simple->Self().Position();
    const Vec3 walkerFrom = walker->Self().Position();
    const Vec3 boardFrom = board->Self().Position();

    Input::Instance().Steer({1, 0});
    cluster.Run(1);
    Input::Instance().Steer(Vec2(0));
    // Full steering for one second should cover as many units as the speed says; the tolerance
    // leaves room for starting and stopping.
    EXPECT_NEAR(simple->Self().Position().x - simpleFrom.x, simple->moveSpeed, 0.3f);
    EXPECT_NEAR(walker->Self().Position().x - walkerFrom.x, walker->playerSpeed, 0.3f);
    EXPECT_NEAR(simple->Self().Position().z, simpleFrom.z, 1e-3);

    // Space steps the board along and makes the walker jump, to land where it stood.
    const float ground = walker->Self().Position().y;
    // Two presses, so that a board which moves only once would fail: two steps make 10 units, 5
    // for each. The longer run lets the walker land before the next press, since the jump is
    // checked again.
    for (int press = 0; press < 2; ++press) {
        Input::Instance().TapKey(Key::Space);
        cluster.Run(0.15);
        EXPECT_GT(walker->Self().Position().y, ground + 0.1f);
        cluster.Run(1.5);
        EXPECT_TRUE(walker->groundedPlayer);
        EXPECT_NEAR(walker->Self().Position().y, ground, 0.05f);
    }
    EXPECT_EQ(board->step, 2);
    EXPECT_NEAR(board->Self().Position().x - boardFrom.x, 10, 1e-3);
    EXPECT_NEAR(board->Self().Position().z, boardFrom.z, 1e-3);
}

TEST_F(TestScenesTest, ChangeGrassPlantsATuftOnTheGroundUnderEachMarker) {
    Open("EditGrass");
    const auto tool = FindComponent<EditGrass>();
    Tap("ChangeGrass");
    const Object& markers = *tool->grassparent;
    const Object& planted = *tool->grassparentNew;
    ASSERT_EQ(markers.ChildCount(), 3);
    ASSERT_EQ(planted.ChildCount(), markers.ChildCount());
    for (int index = 0; index < markers.ChildCount(); ++index) {
        EXPECT_EQ(planted.Child(index).name, "Grass");
        const Vec3 marker = markers.Child(index).Position();
        // The marker hangs in the air, so a tuft that merely copied its position would fail the
        // check below, which wants the same x and z at height 0.
        EXPECT_GT(marker.y, 1);
        const Vec3 tuft = planted.Child(index).Position();
        EXPECT_NEAR(glm::distance(tuft, Vec3(marker.x, 0, marker.z)), 0, 1e-4);
    }
}

TEST_F(TestScenesTest, TheFakeBoardHandsOutEachPointOnce) {
    Open("Ranking");
    const auto board = FindComponent<TestLeaderBoardController>();
    for (int round = 0; round < 3; ++round) {
        // Called twice with no frame between, so the second deal starts while the first has had no
        // time to move anything. It must begin with the full set again: after it the six rows hold
        // 13, 8, 5, 3, 2 and 1, each once.
        board->ProcMoveLeaderboard();
        board->ProcMoveLeaderboard();
        std::vector<int> points;
        for (const PlayerRankData& row : board->fakeData) points.push_back(row.Score);
        EXPECT_THAT(points, testing::UnorderedElementsAre(13, 8, 5, 3, 2, 1));
        cluster.Run(1.5);
    }
    board->ClearFakeDate();
    EXPECT_TRUE(std::ranges::all_of(board->fakeData, [](const PlayerRankData& row) { return row.Score == 0; }));
}

TEST_F(TestScenesTest, TheRandomGameStatisticsCountOnlyWholeSeries) {
    // No runs at all is a valid setting and must leave the lists empty.
    for (const int runs : {0, 40}) {
        auto& test = CreateObject("Test").Add<TestRandomGame>();
        // Set before the first frame runs, as the series are played within the short run below.
        test.numTest = runs;
        cluster.Run(0.1);
        EXPECT_EQ(test.listFirstGame.size(), static_cast<std::size_t>(runs));
        EXPECT_EQ(test.listThirdGame.size(), static_cast<std::size_t>(runs));
        EXPECT_LE(test.numRoundHasBoringGame, runs);
        EXPECT_LE(test.numRoundHasSurvivalGame, runs);
    }
}

TEST_F(TestScenesTest, ACorrectionReplaysTheMovesAfterIt) {
    auto& cube = CreateObject("Cube").Add<simpleCubeMovement>();
    // With no moves recorded there is nothing to replay, so the object simply takes the corrected
    // position.
    cube.CorrectState(Vec3(1, 0, 0), 5);
    EXPECT_EQ(cube.Self().LocalPosition(), Vec3(1, 0, 0));

    // Newest first, each with its two directions and its time. A correction for time 9.5 replays
    // just the move at 10, which goes along x. The move at 4 is older and would have changed z, so
    // z has to stay 0, and the history is empty afterwards.
    cube.moveHistory = {{1, 0, 10}, {1, 0, 9}, {0, 1, 4}};
    cube.CorrectState(Vec3(0), 9.5);
    EXPECT_GT(cube.Self().LocalPosition().x, 0);
    EXPECT_EQ(cube.Self().LocalPosition().z, 0);
    EXPECT_TRUE(cube.moveHistory.empty());
}

TEST_F(TestScenesTest, OthersSeeTheCubeBetweenTwoStates) {
    auto& cube = CreateObject("Cube").Add<simpleCubeMovement>();
    cube.BufferState({Vec3(0), 1});
    cube.BufferState({Vec3(10, 0, 0), 2});
    EXPECT_EQ(cube.stateCount, 2);
    // The cube is shown 0.1 seconds behind the time given: 1.6 becomes 1.5, halfway between the
    // states at 1 and 2, so x is halfway between 0 and 10.
    cube.Interpolate(1.6);
    EXPECT_NEAR(cube.Self().LocalPosition().x, 5, 1e-3);
    cube.Interpolate(3);  // nothing newer than what it would show
    EXPECT_NEAR(cube.Self().LocalPosition().x, 5, 1e-3);
    // Far more states than the buffer holds; the count has to stop at its size.
    for (int state = 0; state < 30; ++state) cube.BufferState({Vec3(0), 3.0 + state});
    EXPECT_EQ(cube.stateCount, simpleCubeMovement::kBufferSize);
}

TEST_F(TestScenesTest, WorkHandedToWorkersMovesTheObjectOnTheMainThread) {
    Open("Experiments");
    const auto experiment = FindComponent<AsyncAwaitExperiment>();
    experiment->StartOnWorkers();
    cluster.Run(1);
    EXPECT_EQ(experiment->movesDone, 0);
    // The workers keep real time, so the virtual clock waits a little for them each frame.
    EXPECT_TRUE(cluster.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return experiment->movesDone == AsyncAwaitExperiment::kRuns;
        },
        30));
    // All the runs together move the object 3 units along x.
    EXPECT_FLOAT_EQ(experiment->Self().LocalPosition().x, 3);
}

TEST_F(TestScenesTest, MadeUpNamesHaveSevenLettersOrDigits) {
    for (int name = 0; name < 50; ++name) {
        const std::string part = RandomTen::RandomPart();
        EXPECT_EQ(part.size(), 7u);
        // isalnum is undefined for negative values, and a plain char can be negative, hence the
        // cast.
        EXPECT_TRUE(std::ranges::all_of(part, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    }
}

TEST_F(TestScenesTest, TheAttributionButtonSendsItsTokenThroughTheAnalytics) {
    Open("TestAdjust");
    // Changed after the scene has loaded, so the button must read the token at the moment of the
    // tap.
    FindComponent<TestAdjust>()->testEvent = "x9y8z7";
    Tap("TestAdjustEvent");
    EXPECT_EQ(phone.Logged("Test adjust event x9y8z7"), 1);
    ASSERT_EQ(logged[TestAdjust::kEvent].size(), 1u);
    EXPECT_EQ(logged[TestAdjust::kEvent][0].Dump(), R"({"token":"x9y8z7"})");
}

TEST_F(TestScenesTest, TheSweepGrowsFromItsOriginAndPingsWhatItHasPassed) {
    Open("ScannerEffectDemo");
    const auto demo = FindComponent<ScannerEffectDemo>();
    const Ref<Camera> camera = demo->Self().GetComponent<Camera>();
    EXPECT_TRUE(camera->depthTexture);
    EXPECT_FALSE(demo->IsScanning());

    Input::Instance().TapKey(Key::C);
    cluster.Run(0.5);
    ASSERT_TRUE(demo->IsScanning());
    // Half a second of growth, give or take a twentieth of a second, which is three frames.
    EXPECT_NEAR(demo->ScanDistance, demo->speed * 0.5f, demo->speed * 0.05f);
    // The effect is given where and how far the sweep has reached.
    EXPECT_EQ(demo->EffectMaterial->floats.at("_ScanDistance"), demo->ScanDistance);
    EXPECT_EQ(Vec3(demo->EffectMaterial->vectors.at("_WorldSpaceScannerPos")), demo->ScannerOrigin->Position());
    // Objects within one unit of the front are left unchecked, as they may or may not have been
    // reached in this frame. Those further inside must be pinging, and those further out still
    // idle.
    for (const Ref<Scannable>& scannable : FindComponents<Scannable>()) {
        const float away = glm::distance(scannable->Self().Position(), demo->ScannerOrigin->Position());
        if (away < demo->ScanDistance - 1) {
            EXPECT_TRUE(scannable->UIAnim->IsIn("Ping")) << away;
        } else if (away > demo->ScanDistance + 1) {
            EXPECT_TRUE(scannable->UIAnim->IsIn("Idle")) << away;
        }
    }

    // A tap on the ground moves the origin there and starts again from nothing.
    const Vec3 spot(4, 0, -8);
    // WorldToScreen gives pixels, while a finger is placed in canvas units, so the point is
    // divided by the pixels in one unit.
    const Vec2 at = Vec2(camera->WorldToScreen(spot)) / Canvas::PixelsPerUnit();
    Input::Instance().PressFinger(0, at);
    // The finger stays down for two frames, so that the press is seen before the lift.
    cluster.Step(2);
    Input::Instance().LiftFinger(0, at);
    EXPECT_LT(glm::distance(demo->ScannerOrigin->Position(), spot), 0.05f);
    // Less than a tenth of a second of growth: the sweep began again and did not go on from its
    // old distance.
    EXPECT_LT(demo->ScanDistance, demo->speed * 0.1f);
}

TEST_F(TestScenesTest, TheMasterLoginHidesThePasswordAndTheStatusWaitsForAServer) {
    Open("MasterLogin");
    EXPECT_TRUE(FindComponent<LoginGUI>()->passwordField->masked);

    auto& status = CreateObject("Status").Add<GUIMasterServer>();
    cluster.Run(0.5);
    // With no master server running, the status stays uninitialised and must get through its
    // frames without one.
    EXPECT_FALSE(status.Init);
}

TEST_F(TestScenesTest, TheMastersCountsFollowItsModulesEachStep) {
    // Overridden before the scene opens, because the master has to find the login enabled when it
    // starts; the user count below depends on it.
    Settings::Instance().Override(Json::Members{{"master", Json::Members{{"login", Json::Members{{"enabled", true}}}}}},
                                  "the test");
    Open("MasterServer");
    const auto counts = FindComponent<GUIMasterServer>();
    ASSERT_TRUE(counts->Init);
    const auto shown = [&] {
        // The order is spawners, games, users, players in the queue.
        return std::vector<std::string>{counts->spawnerCountText->text, counts->gameCountText->text,
                                        counts->userCountText->text, counts->playersInQueueCountText->text};
    };
    EXPECT_THAT(shown(), testing::ElementsAre("0", "0", "0", "0"));

    // A spawner with no room to spare, which is also a player of this machine.
    const std::uint16_t port = FindComponent<VantorServer>()->port;
    // One object plays every part, so a single link carries the spawner, the login and the
    // matchmaking. With room for 0 processes it is counted as a spawner but can start no game, so
    // the player stays in the queue and the game count moves only by the message sent below.
    Object& peer = Instantiate({.wire = [port](Object& root) {
        auto& client = root.Add<VantorClient>();
        client.DontDestroy = false;
        client.networkAddress = "127.0.0.1";
        client.port = port;
        root.Add<ModuleManager>();
        root.Add<ProcessSpawner>().MaximumProcesses = 0;
        root.Add<ClientAuthentication>();
        root.Add<ClientMatchMaking>();
    }});
    ASSERT_TRUE(cluster.RunUntil([&] { return counts->spawnerCountText->text == "1"; }, 3));
    // Each step waits for its own count before the next one is sent, so a failure points to the
    // message that was not counted, and the login is complete before the matchmaking begins.
    peer.Require<ClientAuthentication>().SendLoginMsg("root", "lanterns");
    ASSERT_TRUE(cluster.RunUntil([&] { return counts->userCountText->text == "1"; }, 3));
    peer.Require<ClientMatchMaking>().SendStartMatchMaking({});
    ASSERT_TRUE(cluster.RunUntil([&] { return counts->playersInQueueCountText->text == "1"; }, 3));
    // Registers a game by hand, without a process behind it. It appears in the list with its
    // address, its scene and 0 of 6 players.
    peer.Require<VantorClient>().Send(RegisterGameMsg{
        .UniqueID = "r1", .NetworkAddress = "127.0.0.1", .NetworkPort = 7801, .SceneName = "Room", .MaxPlayers = 6});
    ASSERT_TRUE(cluster.RunUntil([&] { return counts->gameCountText->text == "1"; }, 3));
    EXPECT_EQ(counts->activeGamesText->text, "r1 - 127.0.0.1:7801 - Room - 0/6\n");

    // Gone with its link.
    peer.Destroy();
    // The server notices the lost link after some frames, and the four counts need not fall in the
    // same one, so they are awaited together.
    EXPECT_TRUE(cluster.RunUntil([&] { return shown() == std::vector<std::string>{"0", "0", "0", "0"}; }, 3));
    EXPECT_EQ(counts->activeGamesText->text, "");
}

TEST_F(TestScenesTest, TheMasterOfTheSceneSaysSoWhenItsPortIsTaken) {
    Open("MasterServer");
    Open("SampleScene");
    // One master of this process keeps the port.
    hosting::BuildSetup::Instance().SetupMasterServer();
    Open("MasterServer");
    // The scene still opens without its port: the banner tells why, and the counts stay
    // uninitialised.
    EXPECT_THAT(FindComponent<MasterInThisProcess>()->banner->text, testing::HasSubstr("cannot listen"));
    EXPECT_FALSE(FindComponent<GUIMasterServer>()->Init);
}

}  // namespace
}  // namespace game::devtools
