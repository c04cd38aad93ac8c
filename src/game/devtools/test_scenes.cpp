/*
 * Builds the test scenes and keeps them in one list by name. Each builder returns a template: the
 * layout to load, or none, and a function that adds components to the new root and wires them to
 * objects found by path, so a renamed object in a layout breaks its builder. Listed owns the list,
 * TestScenes reads it, AddTestScene extends it and RegisterTestScenes hands it to the catalogue,
 * so additions have to come before the registration. EntryList's drawing, which the experiments
 * scene uses, is here too.
 */
#include "game/devtools/test_scenes.h"

#include <fmt/ranges.h>

#include "game/core/board/leader_board_canvas.h"
#include "game/data/data_services.h"
#include "game/devtools/custom_network_manager.h"
#include "game/devtools/dev_info.h"
#include "game/devtools/master_examples.h"
#include "game/devtools/prototypes.h"
#include "game/devtools/test_components.h"
#include "game/foundation/string_utils.h"
#include "game/hosting/link/module_manager.h"
#include "game/hosting/link/vantor_client.h"
#include "game/hosting/link/vantor_server.h"
#include "game/hosting/setup/build_setup.h"
#include "game/hosting/setup/hosting_settings.h"
#include "game/room/content/asset_pack_list.h"
#include "platform/engine/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::devtools {
namespace {

// A scene of one object with one component.
template <class T>
Template Holding(std::string name) {
    // The empty path means that no layout is loaded. The name is moved into the function because
    // the template outlives this call.
    return {"", [name = std::move(name)](Object& root) {
                root.name = name;
                root.Add<T>();
            }};
}

// Shows each picture that the registry gains, in the order they come.
class PackShelf : public Component {
public:
    // Has to be set before OnStart, which uses it without a check. AssetPacks does so in the
    // statement that adds the shelf.
    Ref<room::GameAssetManager> registry;

protected:
    void OnStart() override {
        // Only pictures that come after this subscription get a tile. The count below is the
        // registry's total, so it also takes in those that were there earlier.
        registry->NewSpriteEvent.Subscribe(this, [this](const std::string& path) {
            const Ref<Object> picture = Instantiate({"devtools/shelf_picture"}, {.parent = Self().Find("Pictures")});
            // Relies on the registry having stored the picture under this path before it raises
            // the event.
            picture->Require<Image>().texture = registry->SpriteAssets().at(path).texture;
            const std::size_t count = registry->SpriteAssets().size();
            Self().Find<Text>("Count").text =
                fmt::format("{} {} from the packs", count, count == 1 ? "picture" : "pictures");
        });
    }
};

template <class Test>
Template ButtonTest(std::string name) {
    // The test must fill its methods in OnCreate, as UserDatabaseTest does: the column is built
    // from them at the start, and nothing here adds any.
    return {"devtools/world", [name = std::move(name)](Object& root) {
                root.name = name;
                root.Add<Test>();
            }};
}

// The board between games, with made-up rows that move at the press of a button.
Template Ranking() {
    return {"", [](Object& root) {
                root.name = "Ranking";
                // TestLeaderBoardController is given no reference to this canvas; it asks
                // LeaderBoardCanvas::Instance() at each move.
                Instantiate(LeaderBoardCanvas::Recipe(), {.parent = &root});
                auto& board = root.Add<TestLeaderBoardController>();
                auto& buttons = root.Add<BaseTestScript>();
                // Filled right after the component is added, as its OnStart makes one button for
                // each entry. The functions hold the board by reference, which works because both
                // components sit on the same root.
                buttons.methods = {{"ProcMoveLeaderboard", [&board] { board.ProcMoveLeaderboard(); }},
                                   {"ClearFakeDate", [&board] { board.ClearFakeDate(); }}};
            }};
}

Template ShowLeaderBoard() {
    return {"devtools/world", [](Object& root) {
                root.name = "TestShowLeaderBoard";
                root.Find<Text>("Hint/Text").text = "S lays the board over this scene";
                // Added to the hint and not to the root, so only the hint grows from nothing. S
                // loads the scene named "Ranking", so that name in the list below and the one in
                // TestShowLeaderBoard have to agree.
                root.Find("Hint").Add<TestShowLeaderBoard>();
            }};
}

Template TestCharacter() {
    return {"devtools/test_scene", [](Object& root) {
                Object& character = root.Find("Dorrin");
                // Added before the controller, which looks for it on the same object in its
                // OnCreate and plays without animation if it finds none.
                character.Add<TestPlayerAnimationController>();
                auto& controller = character.Add<DorrinTestPlayerController>();
                character.Add<KeyboardAsisDriver>().dorrinTestPlayerController = &controller;
                // The stick drives it on a phone; the keys drive it here.
                auto& stick = character.Add<JoyStickPlayerDirver>();
                stick.joystick = root.Find<Stick>("Controls/Stick");
                stick.dorrinTestPlayerController = &controller;
                // Both drivers overwrite the same two axes of the velocity each frame, so a stick
                // at rest would cancel the keys. Disabling the driver also hides its stick.
                stick.SetEnabled(false);
            }};
}

Template Probes() {
    return {"devtools/probes", [](Object& root) {
                Object& walker = root.Find("Walker");
                walker.Add<TestPlayerController>();
                auto& box = walker.Add<TestOverlapBox>();
                // The size is zero by default, so the detector needs one here. Its offsets stay at
                // their defaults: one unit ahead, at height 0.5.
                box.m_DetectorSize = Vec3(0.5f);
                // On the wall, so the log names what runs into the wall.
                root.Find("Wall").Add<TestCollision>();
            }};
}

// The platform is dropped through with space, onto the lawn.
Template CharacterOnAPlatform() {
    return {"devtools/character_controller", [](Object& root) {
                Object& walker = root.Find("Walker");
                auto& character = walker.Add<TestCharacterController>();
                // Without a foot the ground test would use the walker's own position.
                character.footTransform = walker.Find("Foot");
                // The object whose collider space switches off for the walker. Left unset, space
                // would do nothing.
                character.ground = root.Find("Platform/Ground");
            }};
}

// An agent walks round a wall, and its path is drawn.
Template WalkRoundAWall() {
    return {"devtools/nav_mesh", [](Object& root) {
                Object& walker = root.Find("Walker");
                auto& test = walker.Add<TestNavMesh>();
                // The agent is not set here, since TestNavMesh finds it on its own object at the
                // start; the target has no such fallback, and without one the test stays idle.
                test.target = root.Find("Target");
                auto& debugger = walker.Add<NavMeshDebugger>();
                // Require takes the agent from the walker, so the layout has to bring one; none is
                // added here.
                debugger.agent = walker.Require<NavMeshAgent>();
                debugger.lineRenderer = root.Find("Path").Require<Line>();
            }};
}

Template SpriteFromAFolder() {
    return {"devtools/sprite_packer", [](Object& root) {
                Object& card = root.Find("Sheet/Card");
                auto& test = root.Add<SpritePackaerTest>();
                // ShowSprite replaces this image's picture at the start and whenever A is pressed.
                // If the file is missing, the layout's own picture stays.
                test.testImg = card.Find<Image>("Picture");
                // Written once from the test's defaults, as "icons/crown". A later change of
                // either field does not reach this label.
                card.Find<Text>("Name").text = test.uiAtlas + "/" + test.spriteName;
            }};
}

// The back-end's packs in a list over a registry: the bundle of the games, of loose files, and a pack of pictures.
Template AssetPacks() {
    return {"devtools/asset_packs", [](Object& root) {
                // Started by name, it comes before the title card that would otherwise point at the back-end.
                PointAtBackEnd();
                auto& registry = root.Find("GameAssetManager").Add<room::GameAssetManager>();
                // The games' bundle is named twice: here among the fast-follow packs and below as
                // the discrete one. The sample pictures are on demand only.
                registry.fastfollowAssetPackNameList = {std::string(StringUtils::GAME_BUNDLE)};
                registry.ondemandAssetPackNameList = {"sample_pictures"};
                registry.discreteAssetPackName = StringUtils::GAME_BUNDLE;
                // The shelf listens to this very registry, so a picture that a pack brings shows
                // up without the list and the shelf knowing of each other.
                root.Find("Shelf/Card").Add<PackShelf>().registry = &registry;
                // Made last, when the registry already has its pack names.
                Instantiate(room::AssetPackListController::Recipe(), {.parent = &root});
            }};
}

// The menu's neighbours: the cheat panel, the reset button, the time-scale slider and the crash button.
Template DevControls() {
    return {"devtools/dev_controls", [](Object& root) {
                root.Find("Spinner").Add<RotateCuber>();
                root.Find("Controls/TimeScale").Add<TimeScaleSlider>();
                root.Find("Controls/Crash").Add<ForceCrashButton>();
                DebugMenu::Wire(root.Find("DebugMenu"));
                Cheat::Wire(root.Find("Cheat"));
            }};
}

Template Experiments() {
    return {"devtools/experiments", [](Object& root) {
                root.Find("Mover").Add<AsyncAwaitExperiment>();
                root.Add<RandomTen>();
                auto& dictionary = root.Add<DictionaryStoreExample>();
                // Both components are on the root, so the list can read the dictionary for as long
                // as it is drawn. EntryList::OnLateUpdate copies the labels over each frame.
                root.Add<EntryList>().dictionary = &dictionary;
            }};
}

// A host of the bare manager whose player trades messages with its server and pings.
Template CustomPlayerScene() {
    return {"devtools/custom_player", [](Object& root) {
                auto& network = root.Find("Network").Add<CustomNetworkManager>();
                // This and the prefab are set while the scene is being built, so they are in place
                // when the manager starts.
                network.hostsWhenStarted = true;
                // The player is a crate from the props with a CustomPlayer added; the function
                // runs for each one that is made.
                network.playerPrefab = Spawnable("CustomPlayer", {"props/crate", [](Object& player) {
                                                                      player.name = "CustomPlayer";
                                                                      player.Add<CustomPlayer>();
                                                                  }});
            }};
}

// A sweep from the star over the props, each of which hops when it is passed.
Template Scanner() {
    return {"devtools/scanner", [](Object& root) {
                Object& camera = root.Find("Camera");
                auto& effect = camera.Add<ImageEffect>();
                effect.shader = "scanner";
                auto& demo = camera.Add<ScannerEffectDemo>();
                demo.ScannerOrigin = root.Find("Origin");
                // The demo gets the effect just added to the same camera, so what it changes is
                // what that camera draws.
                demo.EffectMaterial = effect;
                for (Object& prop : root.Find("Scannables").Children()) {
                    // Require needs an animator on every child of Scannables, so a prop put there
                    // without one breaks the scene.
                    prop.Add<Scannable>().UIAnim = prop.Require<Animator>();
                }
            }};
}

// A button and a card that write lines, the reset button of a canvas, a dictionary of two entries and the replay
// tests' flag of an empty stamina bar.
Template TestUIScene() {
    return {"devtools/test_ui", [](Object& root) {
                Object& panel = root.Find("Panel");
                auto& replay = root.Add<TestReplay>();
                auto& test = panel.Find("Card").Add<TestUI>();
                test.testButton = panel.Find<Button>("Test");
                // Given no button, so it looks for "Reset" below the Helper object itself.
                panel.Find("Helper").Add<TestHelperCanvas>();

                // Lives only while the scene is built; the texts keep finished strings. They read
                // "Names: Hi, Hello" and "Counts: Hello = 5, Hi = 1", since the map goes by key
                // and the list does not.
                const StandardDictionary dictionary;
                std::vector<std::string> counts;
                for (const auto& [name, count] : dictionary.myDictionary)
                    counts.push_back(fmt::format("{} = {}", name, count));
                panel.Find<Text>("Dictionary/Names").text =
                    fmt::format("Names: {}", fmt::join(dictionary.listOfNames, ", "));
                panel.Find<Text>("Dictionary/Counts").text = fmt::format("Counts: {}", fmt::join(counts, ", "));

                // The flag follows the toggle only when it changes, so until the first change it
                // keeps its default, false, however the toggle is drawn.
                panel.Find<Toggle>("Replay/Toggle").onChanged.Subscribe(&replay, [&replay](bool on) {
                    replay.isOutOfEnergy = on;
                });
            }};
}

// The two local movement tests side by side, and a board that steps along with space.
Template Movement() {
    return {"devtools/movement", [](Object& root) {
                root.Find("Simple").Add<SimpleMovementTest>();
                // The walk of the probes scene at speed 2 instead of 10; its constructor sets
                // that, so nothing is set here.
                root.Find("Walker").Add<testMovement>();
                root.Find("Board").Add<McoreBoard>();
            }};
}

// Markers in the air, and a button that plants grass on the ground under each.
Template GrassTool() {
    return {"devtools/edit_grass", [](Object& root) {
                auto& tool = root.Add<EditGrass>();
                tool.grass = {"props/flower_patch"};
                // The tool reads the markers from one parent and puts the plants under another, so
                // the two stay apart in the scene.
                tool.grassparent = root.Find("Markers");
                tool.grassparentNew = root.Find("Planted");
                auto& buttons = root.Add<BaseTestScript>();
                buttons.methods = {{"ChangeGrass", [&tool] { tool.ChangeGrass(); }}};
                // Height counts downwards as negative: from the default -40 this puts the column
                // 160 lower. It has to be set before OnStart places the column; x stays at 40.
                buttons.position.y = -200;  // below the hint
            }};
}

Template MasterLogin() {
    return {"devtools/master_login", [](Object& root) {
                Object& window = root.Find("Login/Window");
                // Only the form is set up: clientAuthentication stays unset here, while
                // MasterClient gives its form one.
                auto& login = root.Add<LoginGUI>();
                login.usernameField = window.Find<TextInput>("Name");
                login.passwordField = window.Find<TextInput>("Password");
                login.statusText = window.Find<Text>("Status");
                window.Find<Button>("Send").onClick.Subscribe(&login, [&login] { login.SendLoginMsg(); });
            }};
}

// One room of the player client's list.
Template RoomEntry() {
    return {"devtools/master_room_entry", [](Object& root) {
                auto& entry = root.Add<GUIGamesListEntry>();
                entry.SceneNameText = root.Find<Text>("Scene");
                entry.PlayerCountText = root.Find<Text>("Players");
                // The id is read at the press, not now, because this template knows no room yet.
                // Until clientComp is filled in for the entry, Join does nothing.
                root.Find<Button>("Join").onClick.Subscribe(&entry, [&entry] {
                    if (entry.clientComp) entry.clientComp->HandleJoinGameButton(entry.UniqueID);
                });
            }};
}

// A player's client of the master that the settings name, on a link of its own that ends with the scene.
Template MasterClient() {
    return {"devtools/master_client", [](Object& root) {
                const auto config = hosting::ServerHostConfig::Current();
                // The host can be empty. The scene still opens then, but the link does not start
                // by itself and the status line is given no link to follow.
                const std::string host = config.HostForPhones();
                Object& link = root.Find("Link");
                auto& endpoint = link.Add<VantorClient>();
                // Ends the connection together with the scene instead of carrying it into the next
                // one.
                endpoint.DontDestroy = false;
                endpoint.AutoStart = !host.empty();
                endpoint.networkAddress = host;
                endpoint.port = config.port;
                // The four modules that follow go on the same object as this manager and the
                // endpoint. The forms below are handed references to these same modules, so all of
                // them share one link.
                link.Add<ModuleManager>();
                auto& login = link.Add<ClientAuthentication>();
                auto& chat = link.Add<ChatClient>();
                auto& rooms = link.Add<ClientGameManager>();
                auto& match = link.Add<ClientMatchMaking>();

                Object& canvas = root.Find("Client");
                auto& status = root.Add<MasterLinkStatus>();
                status.text = canvas.Find<Text>("Banner");
                // The status tells a missing host from a link that is down by this reference,
                // which stays unset when there is no address.
                if (!host.empty()) status.link = endpoint;

                Object& window = canvas.Find("Login");
                auto& form = root.Add<LoginGUI>();
                // The login form and the client's panels use the same authentication module, so a
                // login sent from the form is the one that the panels see.
                form.clientAuthentication = login;
                form.usernameField = window.Find<TextInput>("Name");
                form.passwordField = window.Find<TextInput>("Password");
                form.statusText = window.Find<Text>("Status");
                window.Find<Button>("Send").onClick.Subscribe(&form, [&form] { form.SendLoginMsg(); });

                Object& main = canvas.Find("Main");
                auto& client = root.Add<PlayerClientGUI>();
                // The three panels are the login window, the main panel and the game panel; the
                // first is the same object that holds the form's fields.
                client.RootLoginPanel = window;
                client.RootMainPanel = main;
                client.RootGamePanel = canvas.Find("Game");
                client.authComp = login;
                client.chatComp = chat;
                client.gameComp = rooms;
                client.matchComp = match;
                client.StartMatchMakingButton = main.Find<Button>("Match");
                client.StopMatchMakingButton = main.Find<Button>("StopMatch");
                client.GetGameListButton = main.Find<Button>("Rooms");
                client.CreateGameButton = main.Find<Button>("Create");
                client.GameListArea = main.Find("List");
                client.GameListPanel = main.Find("List/Entries");
                // A template, not an object: each room in the list can get an entry of its own
                // from it, placed under GameListPanel.
                client.GameListItemTemplate = RoomEntry();
                client.chatTextField = main.Find<Text>("ChatLog");
                client.chatInputField = main.Find<TextInput>("ChatInput");
                // Cancel and Say are wired here, as only their handlers are called; the four
                // buttons above are handed over as fields for the client to use.
                main.Find<Button>("List/Cancel").onClick.Subscribe(&client, [&client] { client.HandleCancelButton(); });
                main.Find<Button>("Say").onClick.Subscribe(&client, [&client] { client.HandleSendChatButton(); });
            }};
}

// The master server itself, with every module that the settings give it, in this process and on their port; it ends
// with the scene. Its counts follow its modules.
Template MasterServer() {
    return {"devtools/master_server", [](Object& root) {
                Object& master = root.Find("Master");
                // The settings decide which modules are added, so the scene names none of them.
                // The reference is needed for the two switches below and for the counts.
                auto& server = hosting::BuildSetup::Instance().AddMasterServer(master);
                server.DontDestroy = false;
                server.AutoStart = false;  // started below, where a port that is taken is told
                Object& screen = root.Find("Screen");
                // On the same object as the server. It is the one that reports on the banner, so
                // the text is set in the statement that adds it.
                master.Add<MasterInThisProcess>().banner = screen.Find<Text>("Banner");

                auto& counts = root.Add<GUIMasterServer>();
                counts.masterServer = server;
                // The four counts are found below the rows, but the text of the running games lies
                // beside them, so that one is looked up from the screen.
                Object& rows = screen.Find("Counts/Rows");
                counts.spawnerCountText = rows.Find<Text>("Spawners/Value");
                counts.gameCountText = rows.Find<Text>("Rooms/Value");
                counts.userCountText = rows.Find<Text>("Users/Value");
                counts.playersInQueueCountText = rows.Find<Text>("Queue/Value");
                counts.activeGamesText = screen.Find<Text>("Counts/Games");
            }};
}

}  // namespace

void EntryList::OnLateUpdate() {
    // Without a dictionary the labels are left as they are, not cleared.
    if (!dictionary) return;
    Object& list = Self().Find("Entries/List");
    const std::vector<std::string> labels = dictionary->Labels();
    while (list.ChildCount() < std::ssize(labels)) Instantiate({"devtools/entry_label"}, {.parent = &list});
    // Labels are only ever added, and spare ones are hidden for reuse: going from five entries to
    // three keeps five objects, with the last two inactive. When the entries grow again, SetActive
    // brings those back before any new one is needed.
    for (int index = 0; index < list.ChildCount(); ++index) {
        list.Child(index).SetActive(index < std::ssize(labels));
        if (index < std::ssize(labels)) list.Child(index).Require<Text>().text = labels[index];
    }
}

namespace {

std::vector<TestScene>& Listed() {
    // Built at the first call and kept until the process ends, so added scenes stay. The names are
    // what scenes are loaded by, so renaming one here also means changing the places that load it.
    static std::vector<TestScene> scenes = {
        {"TestScene", TestCharacter()},
        {"Ranking", Ranking()},
        {"TestShowLeaderBoard", ShowLeaderBoard()},
        {"TestRandomGame", Holding<TestRandomGame>("TestRandomGame")},
        {"Probes", Probes()},
        {"TestCharacterController", CharacterOnAPlatform()},
        {"TestNavMesh", WalkRoundAWall()},
        {"UserDatabaseTest", ButtonTest<UserDatabaseTest>("UserDatabaseTest")},
        {"TestFirebaseSDK", ButtonTest<TestFirebaseSDK>("TestFirebaseSDK")},
        {"TestAdsManager", ButtonTest<TestAdsManager>("TestAdsManager")},
        {"TestAdjust", ButtonTest<TestAdjust>("TestAdjust")},
        {"RotateCuber", {"devtools/rotate_cuber", [](Object& root) { root.Find("Cube").Add<RotateCuber>(); }}},
        {"SampleScene", {"devtools/sample_scene", {}}},
        {"Experiments", Experiments()},
        {"TestUI", TestUIScene()},
        {"Movement", Movement()},
        {"EditGrass", GrassTool()},
        {"SpritePackaerTest", SpriteFromAFolder()},
        {"DevControls", DevControls()},
        {"TestAssetPacks", AssetPacks()},
        {"MasterLogin", MasterLogin()},
        {"MasterClient", MasterClient(), true},
        {"CustomPlayer", CustomPlayerScene(), false, true},
        {"ScannerEffectDemo", Scanner()},
        {"MasterServer", MasterServer()},
    };
    return scenes;
}

}  // namespace

const std::vector<TestScene>& TestScenes() {
    // The caller may read but not change the list. An addition can move its elements, so a
    // reference to a single scene should not be kept across AddTestScene.
    return Listed();
}

void AddTestScene(TestScene scene) {
    std::vector<TestScene>& scenes = Listed();
    // A name that is already listed wins and the new scene is dropped without a word: adding
    // another "Ranking" leaves the one above in place.
    if (std::ranges::none_of(scenes, [&](const TestScene& listed) { return listed.name == scene.name; })) {
        scenes.push_back(std::move(scene));
    }
}

void RegisterTestScenes(Catalogue& catalogue) {
    // Passes on what the list holds at this moment. A scene added afterwards is in TestScenes but
    // not in this catalogue until this is called again.
    for (const TestScene& scene : TestScenes()) catalogue.scenes.emplace(scene.name, scene.scene);
}

}  // namespace game::devtools
