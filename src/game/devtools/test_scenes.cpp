#include "game/devtools/test_scenes.h"

#include "game/core/board/leader_board_canvas.h"
#include "game/devtools/dev_info.h"
#include "game/devtools/master_examples.h"
#include "game/devtools/prototypes.h"
#include "game/devtools/test_components.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::devtools {
namespace {

// A scene of one object with one component.
template <class T>
Template Holding(std::string name) {
    return {"", [name = std::move(name)](Object& root) {
                root.name = name;
                root.Add<T>();
            }};
}

template <class Test>
Template ButtonTest(std::string name) {
    return {"devtools/world", [name = std::move(name)](Object& root) {
                root.name = name;
                root.Add<Test>();
            }};
}

// The board between games, with made-up rows that move at the press of a button.
Template Ranking() {
    return {"", [](Object& root) {
                root.name = "Ranking";
                Instantiate(LeaderBoardCanvas::Recipe(), {.parent = &root});
                auto& board = root.Add<TestLeaderBoardController>();
                auto& buttons = root.Add<BaseTestScript>();
                buttons.methods = {{"ProcMoveLeaderboard", [&board] { board.ProcMoveLeaderboard(); }},
                                   {"ClearFakeDate", [&board] { board.ClearFakeDate(); }}};
            }};
}

Template ShowLeaderBoard() {
    return {"devtools/world", [](Object& root) {
                root.name = "TestShowLeaderBoard";
                root.Find<Text>("Hint/Text").text = "S lays the board over this scene";
                root.Find("Hint").Add<TestShowLeaderBoard>();
            }};
}

Template TestCharacter() {
    return {"devtools/test_scene", [](Object& root) {
                Object& character = root.Find("Dorrin");
                character.Add<TestPlayerAnimationController>();
                auto& controller = character.Add<DorrinTestPlayerController>();
                character.Add<KeyboardAsisDriver>().dorrinTestPlayerController = &controller;
                // The stick drives it on a phone; the keys drive it here.
                auto& stick = character.Add<JoyStickPlayerDirver>();
                stick.joystick = root.Find<Stick>("Controls/Stick");
                stick.dorrinTestPlayerController = &controller;
                stick.SetEnabled(false);
            }};
}

Template Probes() {
    return {"devtools/probes", [](Object& root) {
                Object& walker = root.Find("Walker");
                walker.Add<TestPlayerController>();
                auto& box = walker.Add<TestOverlapBox>();
                box.m_DetectorSize = Vec3(0.5f);
                root.Find("Wall").Add<TestCollision>();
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
                root.Add<EntryList>().dictionary = &dictionary;
            }};
}

Template MasterLogin() {
    return {"devtools/master_login", [](Object& root) {
                Object& window = root.Find("Login/Window");
                auto& login = root.Add<LoginGUI>();
                login.usernameField = window.Find<TextInput>("Name");
                login.passwordField = window.Find<TextInput>("Password");
                login.statusText = window.Find<Text>("Status");
                window.Find<Button>("Send").onClick.Subscribe(&login, [&login] { login.SendLoginMsg(); });
            }};
}

}  // namespace

void EntryList::OnLateUpdate() {
    if (!dictionary) return;
    Object& list = Self().Find("Entries/List");
    const std::vector<std::string> labels = dictionary->Labels();
    while (list.ChildCount() < std::ssize(labels)) Instantiate({"devtools/entry_label"}, {.parent = &list});
    for (int index = 0; index < list.ChildCount(); ++index) {
        list.Child(index).SetActive(index < std::ssize(labels));
        if (index < std::ssize(labels)) list.Child(index).Require<Text>().text = labels[index];
    }
}

const std::vector<TestScene>& TestScenes() {
    static const std::vector<TestScene> scenes = {
        {"TestScene", TestCharacter()},
        {"Ranking", Ranking()},
        {"TestShowLeaderBoard", ShowLeaderBoard()},
        {"TestRandomGame", Holding<TestRandomGame>("TestRandomGame")},
        {"Probes", Probes()},
        {"UserDatabaseTest", ButtonTest<UserDatabaseTest>("UserDatabaseTest")},
        {"TestFirebaseSDK", ButtonTest<TestFirebaseSDK>("TestFirebaseSDK")},
        {"TestAdsManager", ButtonTest<TestAdsManager>("TestAdsManager")},
        {"RotateCuber", {"devtools/rotate_cuber", [](Object& root) { root.Find("Cube").Add<RotateCuber>(); }}},
        {"SampleScene", {"devtools/sample_scene", {}}},
        {"Experiments", Experiments()},
        {"DevControls", DevControls()},
        {"MasterLogin", MasterLogin()},
    };
    return scenes;
}

void RegisterTestScenes(Catalogue& catalogue) {
    for (const TestScene& scene : TestScenes()) catalogue.scenes.emplace(scene.name, scene.scene);
}

}  // namespace game::devtools
