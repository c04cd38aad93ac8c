/*
 * Runs the loading of game content from end to end, first through the bundle manager and then
 * through the screen that lists asset packs. The device starts from a package without the "modes"
 * folder, so the games' scenes and music can only appear once a bundle or pack has been laid over
 * the assets. Content supplies that device, a cloud to download from and the means to wait for a
 * load. PackList adds the pack registry and its screen, and records the sprites that the registry
 * announces.
 */
#include "app/catalogue.h"
#include "backend/backend.h"
#include "game/room/content/asset_pack_list.h"
#include "game/room/content/frolix_asset_bundle_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"
#include "platform/ui/probe.h"
#include "platform/ui/text.h"
#include "support/pictures.h"
#include "support/test_cloud.h"

namespace game::room {
namespace {

namespace fs = std::filesystem;

// A device whose package lacks the modes' assets, as one that relies on the bundle would.
struct Content : testing::Test {
    // Mirrors the built-in asset folders by linking each of their entries into the temporary
    // package, all but "modes". It runs while the fixture is still being built, as the argument of
    // `device`, so it may only use members declared before that one.
    RuntimeOptions WithoutModes() const {
        for (const fs::path& folder : BuiltInAssetFolders()) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                const fs::path link = package.Path() / folder.filename() / entry.path().filename();
                // Made before the name is tested, so that a folder whose one entry is "modes"
                // still exists in the package.
                fs::create_directories(link.parent_path());
                if (link.filename() != "modes") fs::create_symlink(entry.path(), link);
            }
        }
        return {.catalogue = app::MakeCatalogue(),
                .dataFolder = data.Path(),
                .assetFolders = {package.Path() / "assets", package.Path() / "generated"}};
    }

    // Chooses where the bundle comes from: with false it is read from the streaming assets, with
    // true it is downloaded as a pack from the test cloud. A test calls this before its first
    // Load().
    static void Configure(bool useAssetPack) {
        Settings::Instance().Override(
            Json::Members{{"content", Json::Members{{"useAssetBundle", true}, {"useAssetPack", useAssetPack}}}},
            "test");
    }

    // Starts a load and runs the device until the future is ready. False means either that the
    // wait ran out or that the load itself failed, and the result is read only after the future is
    // known to be ready.
    bool Load() {
        const Future<bool> loaded = FrolixAssetBundleManager::Instance().LoadBundle();
        return device.RunUntil([&] { return loaded.IsReady(); }) && loaded.Result();
    }

    // Asks for both the scene and the music of each game, so a bundle that was laid over the
    // assets only in part does not pass.
    static bool HasEveryGame() {
        return std::ranges::all_of(app::MiniGames(), [](const Game& game) {
            return Assets::Instance().Exists(game.scene.prefab + ".json") &&
                   Assets::Instance().Exists(game.backgroundMusic + ".wav");
        });
    }

    const std::string bundle = ReadFile(BuiltInAssetFolders().front().parent_path() / "packs/game_scenes.zip").value();
    // The order of these members matters. The folders must exist before `device` is made from
    // their paths, and `device` before `cloud`. Destruction runs the other way, so the device is
    // gone before its folders are.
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

TEST_F(Content, TheGamesBundleLoadsOnceUnloadsAndComesBackByForce) {
    Configure(false);
    auto& manager = FrolixAssetBundleManager::Instance();
    ASSERT_TRUE(Load());
    // A second load succeeds without loading again, which shows in the log line still being there
    // once.
    EXPECT_TRUE(Load());
    EXPECT_EQ(device.Logged("Bundle game_scenes has been loaded!"), 1);
    // A name that is not registered is answered at once: the future is ready without the device
    // taking a step, and holds false.
    const Future<bool> unknown = manager.LoadBundle("ui_scenes");
    EXPECT_TRUE(unknown.IsReady() && !unknown.Result());
    EXPECT_EQ(device.Logged("NOt registed bundle: ui_scenes"), 1);

    manager.UnloadBundle("game_scenes");
    EXPECT_FALSE(manager.IsLoadedGameBundle());
    EXPECT_FALSE(HasEveryGame());
    // Unloading what is no longer loaded changes nothing but the log.
    manager.UnloadBundle("game_scenes");
    EXPECT_EQ(device.Logged("Not found Asset bundle game_scenes"), 1);

    const Future<bool> forced = manager.ForceLoadBundle("game_scenes");
    ASSERT_TRUE(device.RunUntil([&] { return forced.IsReady(); }));
    EXPECT_TRUE(forced.Result());
    EXPECT_TRUE(manager.IsLoadedGameBundle());
    EXPECT_TRUE(HasEveryGame());
}

TEST_F(Content, AFailedOrCorruptDownloadIsReportedAndNeverCountsAsPresent) {
    Configure(true);
    const auto& manager = FrolixAssetBundleManager::Instance();
    // The cloud has no pack of this name yet, so this is the failed download. The next load gets a
    // corrupt one.
    EXPECT_FALSE(Load());
    // A zip archive keeps its directory at the end, so the first half of one has lost the list of
    // its files.
    cloud.AddPack("game_scenes", bundle.substr(0, bundle.size() / 2));
    EXPECT_FALSE(Load());
    EXPECT_EQ(manager.InfoStatus(), AssetPackInfoStatus::PACKSTATUS_ERROR);
    EXPECT_FALSE(manager.HasDownLoadBundle());

    // An earlier failure does not stick: once the whole archive is offered, the same manager loads
    // it without being reset.
    cloud.AddPack("game_scenes", bundle);
    EXPECT_TRUE(Load());
    EXPECT_TRUE(manager.HasDownLoadBundle());
    EXPECT_TRUE(HasEveryGame());
}

// The screen over a registry of `packs`, which are bundles but for "game_scenes".
struct PackList : Content {
    // Registers the first of `packs` as an install-time pack and the others as on-demand ones,
    // then opens the screen and takes one step. {"big", "missing"} gives one of each. The list
    // must not be empty, since its first element is read unconditionally.
    void Open(std::vector<std::string> packs) {
        auto& manager = CreateObject("GameAssetManager").Add<GameAssetManager>();
        manager.discreteAssetPackName = "game_scenes";
        manager.installtimeAssetPackNameList = {packs.front()};
        manager.ondemandAssetPackNameList.assign(packs.begin() + 1, packs.end());
        // Subscribed before the screen exists, so that no sprite can be announced unheard.
        manager.NewSpriteEvent.Subscribe(&manager, [this](const std::string& path) { added.push_back(path); });
        registry = &manager;
        Instantiate(AssetPackListController::Recipe());
        device.Step();
    }

    // The rows, in order.
    std::vector<Ref<AssetPackInfoController>> Rows() const {
        std::vector<Ref<AssetPackInfoController>> rows;
        for (const auto& row : FindComponents<AssetPackInfoController>()) rows.push_back(row);
        return rows;
    }
    static std::string StatusOf(const AssetPackInfoController& row) { return row.Self().Find<Text>("Status").text; }
    static bool Shows(const AssetPackInfoController& row, std::string_view part) {
        return row.Self().Find(part).IsActive();
    }

    // The build's bundle of a few icons.
    const std::string pictures =
        ReadFile(BuiltInAssetFolders().front().parent_path() / "packs/sample_pictures.zip").value();
    // Empty until Open() has run.
    Ref<GameAssetManager> registry;
    // The paths of the announced sprites, in the order of their events.
    std::vector<std::string> added;
};

TEST_F(Content, TheRegistryMakesWholeSpritesAndKnowsItsPacks) {
    // The picture is two texels by one, and the sprite must cover all of it: corner 0, size 2 by
    // 1, pivot in the middle.
    const std::optional<Sprite> sprite = GameAssetManager::GenerateSpriteFromRawImage(support::kTwoTexelPng);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->size, glm::ivec2(2, 1));
    EXPECT_EQ(sprite->corner, Vec2(0));
    EXPECT_EQ(sprite->size, Vec2(2, 1));
    EXPECT_EQ(sprite->pivot, Vec2(0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(sprite->extrude, 1);
    EXPECT_EQ(sprite->meshType, SpriteMeshType::FullRect);
    // Bytes that cannot be decoded give an empty optional, not a blank sprite.
    EXPECT_FALSE(GameAssetManager::GenerateSpriteFromRawImage("GIF89a, or so it says"));

    auto& manager = CreateObject("GameAssetManager").Add<GameAssetManager>();
    manager.installtimeAssetPackNameList = {"a"};
    manager.fastfollowAssetPackNameList = {"b", "c"};
    manager.ondemandAssetPackNameList = {"d"};
    // The discrete name marks a pack that is already in one of the lists and adds none, so "c"
    // appears once in the joined list. It is also what keeps "c" from counting as a single bundle.
    manager.discreteAssetPackName = "c";
    EXPECT_EQ(manager.GetAssetPackNameList(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(manager.IsSingleAssetBundleAssetPack("b"));
    EXPECT_FALSE(manager.IsSingleAssetBundleAssetPack("c"));

    EXPECT_EQ(manager.GetAssetBundleForName("b"), nullptr);
    manager.AddAssetBundle("b", {"b"});
    ASSERT_NE(manager.GetAssetBundleForName("b"), nullptr);
    EXPECT_EQ(manager.GetAssetBundleForName("b")->name, "b");

    std::vector<std::string> raised;
    manager.NewSpriteEvent.Subscribe(&manager, [&](const std::string& path) {
        raised.push_back(path);
        // The sprite has to be in the registry before the event goes out, because a subscriber may
        // look it up by the path it was just given.
        EXPECT_TRUE(manager.SpriteAssets().contains(path)) << "raised before it was added";
    });
    manager.AddSpriteAsset("b/a.png", *sprite);
    EXPECT_EQ(raised, std::vector<std::string>{"b/a.png"});
}

TEST_F(PackList, EachRowOffersItsSizeAndAPictureBundleEndsInTheRegistry) {
    // A megabyte is 1,048,576 bytes here: 5,452,595 / 1,048,576 is just under 5.2, which the label
    // rounds to "5.2 MB". Counted in millions it would read 5.5.
    cloud.AddPack("big", std::string(5'452'595, 'x'));
    cloud.AddPack("sample_pictures", pictures);
    cloud.AddPack("game_scenes", bundle);
    Open({"big", "sample_pictures", "missing", "game_scenes"});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Pack().AssetPackName(), "big");
    EXPECT_EQ(StatusOf(*rows[2]), "Pending") << "no answer yet, and no button";
    EXPECT_FALSE(Shows(*rows[2], "Download"));

    // The last row's answer serves as the sign that the rows above it have theirs too.
    ASSERT_TRUE(
        device.RunUntil([&] { return rows[3]->InfoStatus() == AssetPackInfoStatus::PACKSTATUS_NEEDS_DOWNLOAD; }));
    EXPECT_EQ(rows[0]->Self().Find<Text>("Download/Label").text, "Download 5.2 MB");
    EXPECT_TRUE(Shows(*rows[0], "Download"));
    // A pack the cloud does not know ends in an error and still gets no button.
    EXPECT_EQ(StatusOf(*rows[2]), "Error : NotFound");
    EXPECT_FALSE(Shows(*rows[2], "Download"));

    ASSERT_TRUE(TapTarget("#sample_pictures/Download"));
    ASSERT_TRUE(device.RunUntil([&] { return rows[1]->InfoStatus() == AssetPackInfoStatus::PACKSTATUS_READY; }));
    EXPECT_EQ(StatusOf(*rows[1]), "Ready");
    // Each picture in the bundle is announced once, under the pack's name and its own file name.
    ASSERT_EQ(added.size(), 6u);
    EXPECT_EQ(added.front(), "sample_pictures/coin.svg");
    EXPECT_EQ(registry->SpriteAssets().at("sample_pictures/coin.svg").texture->size, glm::ivec2(100, 100));
    EXPECT_NE(registry->GetAssetBundleForName("sample_pictures"), nullptr);

    // The loose pack is laid over the assets, and none of its files is taken for a picture.
    ASSERT_TRUE(TapTarget("#game_scenes/Download"));
    ASSERT_TRUE(device.RunUntil([&] { return rows[3]->InfoStatus() == AssetPackInfoStatus::PACKSTATUS_READY; }));
    EXPECT_TRUE(HasEveryGame());
    EXPECT_EQ(added.size(), 6u);
}

TEST_F(PackList, APackThatWaitsForWifiAsksForMobileDataAndCanBeAskedAgain) {
    cloud.AddPack("sample_pictures", pictures);
    // The pictures pack is larger than this limit, so its download has to wait for Wi-Fi or for
    // consent.
    cloud.Backend().site.SetWifiOnlyAbove(100);
    Open({"sample_pictures"});
    const auto row = Rows().front();
    ASSERT_TRUE(device.RunUntil([] { return static_cast<bool>(FindTarget("Needs Download")); }));

    ASSERT_TRUE(TapTarget("#sample_pictures/Download"));
    ASSERT_TRUE(device.RunUntil([] { return static_cast<bool>(FindTarget("Use mobile data")); }));
    EXPECT_EQ(row->InfoStatus(), AssetPackInfoStatus::PACKSTATUS_NEEDS_PERMISSION);
    EXPECT_TRUE(row->Pack().IsCellularConfirmationActive());

    // A refusal leaves the download waiting, and the button asks once more.
    ASSERT_TRUE(TapTarget("Wait for Wi-Fi"));
    ASSERT_TRUE(device.RunUntil([] { return static_cast<bool>(FindTarget("Needs Download")); }));
    // The row reads "Needs Download" again, yet its status is still NEEDS_PERMISSION. The text
    // alone does not tell a refused download from one that was never begun.
    EXPECT_EQ(row->InfoStatus(), AssetPackInfoStatus::PACKSTATUS_NEEDS_PERMISSION);
    EXPECT_FALSE(row->Pack().DidApproveCellularData());
    // Gives the waiting download time to start, or to ask, by itself. It may do neither.
    device.Run(5);
    EXPECT_EQ(row->Pack().GetStatus(), cloud::PackStatus::WaitingForWifi);
    EXPECT_FALSE(row->Pack().IsDownloaded());
    EXPECT_FALSE(FindTarget("Use mobile data")) << "asked again unasked";

    ASSERT_TRUE(TapTarget("#sample_pictures/Download"));
    ASSERT_TRUE(device.RunUntil([] { return static_cast<bool>(FindTarget("Use mobile data")); }));
    ASSERT_TRUE(TapTarget("Use mobile data"));
    ASSERT_TRUE(device.RunUntil([&] { return row->InfoStatus() == AssetPackInfoStatus::PACKSTATUS_READY; }));
    EXPECT_TRUE(row->Pack().DidApproveCellularData());
    EXPECT_TRUE(row->Pack().IsDownloaded());
    EXPECT_EQ(added.size(), 6u);
}

}  // namespace
}  // namespace game::room
