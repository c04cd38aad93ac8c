#include "app/catalogue.h"
#include "game/room/content/asset_pack_list.h"
#include "game/room/content/frolix_asset_bundle_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"
#include "platform/ui/probe.h"
#include "support/test_cloud.h"

namespace game::room {
namespace {

namespace fs = std::filesystem;

// A device whose package lacks the modes' assets, as one that relies on the bundle would.
struct Content : testing::Test {
    RuntimeOptions WithoutModes() const {
        for (const fs::path& folder : BuiltInAssetFolders()) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                const fs::path link = package.Path() / folder.filename() / entry.path().filename();
                fs::create_directories(link.parent_path());
                if (link.filename() != "modes") fs::create_symlink(entry.path(), link);
            }
        }
        return {.catalogue = app::MakeCatalogue(),
                .dataFolder = data.Path(),
                .assetFolders = {package.Path() / "assets", package.Path() / "generated"}};
    }

    static void Configure(bool useAssetPack) {
        Settings::Instance().Override(
            Json::Members{{"content", Json::Members{{"useAssetBundle", true}, {"useAssetPack", useAssetPack}}}},
            "test");
    }

    bool Load() {
        const Future<bool> loaded = FrolixAssetBundleManager::Instance().LoadBundle();
        return device.RunUntil([&] { return loaded.IsReady(); }) && loaded.Result();
    }

    static bool HasEveryGame() {
        return std::ranges::all_of(app::MiniGames(), [](const Game& game) {
            return Assets::Instance().Exists(game.scene.prefab + ".json") &&
                   Assets::Instance().Exists(game.backgroundMusic + ".wav");
        });
    }

    const std::string bundle = ReadFile(BuiltInAssetFolders().front().parent_path() / "packs/game_scenes.zip").value();
    support::TempFolder package, data;
    support::TestDevice device{WithoutModes()};
    support::TestCloud cloud{device};
};

TEST_F(Content, TheGamesComeFromTheStreamingAssets) {
    Configure(false);
    EXPECT_FALSE(HasEveryGame());
    EXPECT_TRUE(Load());
    EXPECT_TRUE(HasEveryGame());
}

TEST_F(Content, AFailedOrCorruptDownloadIsReportedAndNeverCountsAsPresent) {
    Configure(true);
    const auto& manager = FrolixAssetBundleManager::Instance();
    EXPECT_FALSE(Load());
    cloud.AddPack("game_scenes", bundle.substr(0, bundle.size() / 2));
    EXPECT_FALSE(Load());
    EXPECT_EQ(manager.InfoStatus(), AssetPackInfoStatus::PACKSTATUS_ERROR);
    EXPECT_FALSE(manager.HasDownLoadBundle());

    cloud.AddPack("game_scenes", bundle);
    EXPECT_TRUE(Load());
    EXPECT_TRUE(manager.HasDownLoadBundle());
    EXPECT_TRUE(HasEveryGame());
}

TEST_F(Content, TheListAsksForSizesAndDownloadsOnATap) {
    cloud.AddPack("game_scenes", bundle);
    Instantiate(AssetPackListController::Recipe({"game_scenes", "missing"}));
    ASSERT_TRUE(device.RunUntil([] { return FindTarget("Needs Download") && FindTarget("Error : NotFound"); }));
    ASSERT_TRUE(TapTarget("#Download"));
    EXPECT_TRUE(device.RunUntil([] { return static_cast<bool>(FindTarget("Ready")); }));
    EXPECT_TRUE(HasEveryGame());
}

}  // namespace
}  // namespace game::room
