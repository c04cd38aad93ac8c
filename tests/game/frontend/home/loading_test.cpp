/*
 * Drives the loading overlay through the LoadingEvents callbacks and checks what is shown, what
 * can be tapped and what is logged. Time passes through cluster.Run, so the seconds given there
 * are what most tests measure. All but the last test begin at StartUp and raise the events by
 * hand. The last one loads the init scene itself and takes its download from a TestCloud.
 */
#include "front_door.h"
#include "game/kit/loading_events.h"
#include "game/room/content/frolix_asset_bundle_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"
#include "support/test_cloud.h"

namespace game::frontend {
namespace {

class Loading : public FrontDoorTest {
protected:
    // As a sign-in does.
    static void ReportFirstStep() {
        // Leaves the load one step short of its end, so a test can hold the overlay open and
        // finish it with one more onCompleteStep.
        LoadingEvents::Instance().onShowLoading();
        LoadingEvents::Instance().onCompleteStep();
    }
};

TEST_F(Loading, LeadsHomeOnceAndGetsOutOfTheWay) {
    StartUp();
    // A stray step once home is up must not bring the home screen a second time; the 15 seconds
    // also outlast the ten-second limit tested below.
    LoadingEvents::Instance().onCompleteStep();
    cluster.Run(15);

    EXPECT_EQ(logged["home_screen_appear"].size(), 1);
    EXPECT_THAT(TappableNames(), testing::Contains("Play"));
    EXPECT_FALSE(Shows("Network connection not found"));
}

TEST_F(Loading, ALaterSignInCoversTheHomeScreenAndOpensItAfresh) {
    StartUp();
    ReportFirstStep();
    cluster.Run(3);
    EXPECT_TRUE(Shows("Loading..."));
    EXPECT_FALSE(TapTarget("#Play"));

    // The overlay is still up when this second show arrives. It must keep the step already
    // reported, so one more step closes it, and the time logged runs from the first show: 3
    // seconds, not 0.
    LoadingEvents::Instance().onShowLoading();
    LoadingEvents::Instance().onCompleteStep();
    cluster.Run(1);
    EXPECT_FALSE(Shows("Loading..."));
    ASSERT_EQ(logged["loading_time"].size(), 2);
    EXPECT_EQ(logged["loading_time"].back().Dump(), R"({"time":3})");
}

TEST_F(Loading, GivesUpForGoodWhenTheRecordsDoNotCome) {
    StartUp();
    ReportFirstStep();
    // 9.9 seconds and then 0.2 more bracket a limit of ten. The step reported afterwards comes too
    // late to take the notice away.
    cluster.Run(9.9);
    EXPECT_FALSE(Shows("Network connection not found"));
    cluster.Run(0.2);
    LoadingEvents::Instance().onCompleteStep();
    cluster.Run(2);

    EXPECT_TRUE(Shows("Network connection not found"));
    EXPECT_EQ(logged["home_screen_appear"].size(), 1);
    EXPECT_THAT(TappableNames(), testing::ElementsAre("SingularButton"));
}

TEST_F(Loading, AFailedSignInDoesNotTimeOutAfterwards) {
    StartUp();
    ReportFirstStep();
    LoadingEvents::Instance().onHideLoading();
    cluster.Run(15);
    EXPECT_FALSE(Shows("Network connection not found"));
    EXPECT_FALSE(Shows("Loading..."));
}

TEST_F(Loading, WaitsForTheGamesWithoutATimeOutAndRetriesAFailedDownload) {
    support::TestCloud server{cluster, "cloud.test"};
    server.Connect(phone);
    Settings::Instance().Override(Json::Parse(R"({"content": {"useAssetBundle": true, "useAssetPack": true}})"),
                                  "test");
    Scenes::Instance().Load(SceneName::INIT_SCENE);
    // Longer than the ten seconds that end a sign-in, yet the download text has to stay up beside
    // the error.
    cluster.Run(15);
    EXPECT_TRUE(Shows("Downloading assets..."));
    EXPECT_TRUE(Shows("Network connection not found!!"));

    // The cloud had no such pack until now, which is why the first download failed; it must be
    // added before OK retries.
    const auto bundle = ReadFile(BuiltInAssetFolders().front().parent_path() / "packs/game_scenes.zip");
    server.AddPack("game_scenes", bundle.value());
    Tap("OK");
    // The bundle carries every mode's rendered tune: tens of megabytes over the simulated line.
    ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE, 120));
    EXPECT_TRUE(FrolixAssetBundleManager::Instance().IsLoadedGameBundle());
    EXPECT_EQ(logged["loading_request_success"].size(), 1);
}

}  // namespace
}  // namespace game::frontend
