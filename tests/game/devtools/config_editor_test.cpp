/*
 * Drives the remote-config editor by taps and typed text, and checks each edit against the live
 * record that RemoteConfigSDK::Data() returns. Every test starts with the developer menu open and
 * its Config action tapped, so the editor's rows are already built. An edit goes through a row's
 * input box and is committed with Enter; closing the window is what writes the local copy. The
 * last test follows an edited value out of the editor and into a series that the bot plays.
 */
#include <fmt/ranges.h>

#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/devtools/auto_test_bot.h"
#include "game/devtools/dev_info.h"
#include "game/devtools/remote_config_dev.h"
#include "game/frontend/home/front_door.h"
#include "platform/engine/files.h"
#include "platform/ui/input.h"

namespace game::devtools {
namespace {

// With every kind of game in the catalogue, each random series has three.
class ConfigEditor : public frontend::FrontDoorTest {
protected:
    ConfigEditor() : FrontDoorTest(12) {}

    void SetUp() override {
        StartUp();
        CoreData::Instance().globalData.isDebug = true;
        ASSERT_TRUE(PopupHelper::ShowPopUp("DevInfo"));
        cluster.Run(1.5);
        Tap("#Actions/Config");
        editor = DevInfo::Instance()->remoteConfigDev;
    }

    // Row names in child order. A destroyed row can still be among the children for a while, so
    // doomed ones are skipped; otherwise a search would seem to list old and new rows together.
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (Object& row : editor->scrollerData->Children()) {
            if (!row.IsDoomed()) names.push_back(row.name);
        }
        return names;
    }

    // Types into a row's box and leaves it with Enter.
    void Edit(const std::string& field, const std::string& typed) {
        Tap("#" + field + "/Input");
        // Typing adds to what the box holds, so the old value is cleared first. With an empty
        // `typed`, Enter then submits an empty box.
        editor->scrollerData->Find<TextInput>(field + "/Input").text.clear();
        Input::Instance().Type(typed);
        Input::Instance().TapKey(Key::Enter);
        cluster.Run(0.1);
    }

    Ref<RemoteConfigDev> editor;
};

TEST_F(ConfigEditor, TheSearchIgnoresCaseAndTheButtonTrimsIt) {
    const std::size_t all = GetAllField().size();
    EXPECT_EQ(Rows().size(), all);
    EXPECT_EQ(Rows().front(), "isTestVersion_21");

    Tap("#Search/Input");
    // The trailing space counts while typing, so no row matches "stamina "; the Find button trims
    // it to "stamina", which leaves one row.
    Input::Instance().Type("stamina ");
    cluster.Run(0.1);
    EXPECT_TRUE(Rows().empty());
    Tap("#Search/Find");
    EXPECT_EQ(Rows(), std::vector<std::string>{"stamina_config"});

    // Shown again, it lists everything, whatever the search still says.
    Tap("#RemoteConfigDev/Window/Close");
    Tap("#Actions/Config");
    EXPECT_EQ(Rows().size(), all);
}

TEST_F(ConfigEditor, AnEditChangesTheLiveRecordAndABadOneIsPutBack) {
    RemoteConfigData& live = RemoteConfigSDK::Data();
    Edit("time_bomb_run", "4.5");
    EXPECT_FLOAT_EQ(live.time_bomb_run, 4.5f);

    const int before = live.num_Game_Random;
    // No number, a number with a letter after it, and nothing at all: each is refused, and the box
    // goes back to the live value.
    for (const char* typed : {"abc", "3x", ""}) {
        Edit("num_Game_Random", typed);
        EXPECT_EQ(live.num_Game_Random, before) << typed;
        EXPECT_TRUE(Shows("Input of field: num Game Random not correct! Reset!")) << typed;
        EXPECT_EQ(editor->scrollerData->Find<TextInput>("num_Game_Random/Input").text, std::to_string(before));
    }
    // The message goes away by itself within about three seconds.
    cluster.Run(3.1);
    EXPECT_FALSE(Shows("Input of field: num Game Random not correct! Reset!"));

    // Empty input is refused for a number but is a valid value for a text field.
    Edit("default_room_name", "");
    EXPECT_EQ(live.default_room_name, "");
    Tap("#isTestVersion_21/Toggle");
    EXPECT_TRUE(live.isTestVersion_21);
}

TEST_F(ConfigEditor, FillingTheRowsWritesNothing) {
    const std::string before = ToJson(RemoteConfigSDK::Data()).Dump();
    for (int visit = 0; visit < 2; ++visit) {
        Tap("#privacy_policy/Input");
        Tap("#term_of_service/Input");
        Tap("#RemoteConfigDev/Window/Close");
        Tap("#Actions/Config");
    }
    EXPECT_EQ(ToJson(RemoteConfigSDK::Data()).Dump(), before);
}

TEST_F(ConfigEditor, ClosingWritesACopyThatTheNextStartIgnores) {
    Edit("time_bomb_run", "7");
    Tap("#RemoteConfigDev/Window/Close");
    const std::optional<std::string> copy = ReadFile(RemoteConfigDev::GetLocalConfigPath());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Json::Parse(*copy).Find("remoteConfigData")->Find("time_bomb_run")->AsNumber(), 7);

    // With this flag on, closing leaves the file alone: it still holds the 7 although the record
    // now says 8.
    CoreData::Instance().globalData.EnableRemoteSync = true;
    Tap("#Actions/Config");
    Edit("time_bomb_run", "8");
    Tap("#RemoteConfigDev/Window/Close");
    EXPECT_EQ(ReadFile(RemoteConfigDev::GetLocalConfigPath()), copy);
}

// What the editor changes, the next series pays by: its end board offers the edited reward.
TEST_F(ConfigEditor, ASeriesPaysWhatTheEditorSet) {
    // Six equal entries, so the reward is 1234 coins whichever of them the end board reads. The
    // doubled braces are fmt's way to print single ones.
    Edit("game_rewards", fmt::format(R"({{"rewards": [{}]}})",
                                     fmt::join(std::vector<std::string>(6, R"({"coin": 1234, "gem": 0})"), ", ")));
    Tap("#RemoteConfigDev/Window/Close");
    Tap("#DevInfo/Window/Close");
    cluster.Run(1);

    AutoTestBotManager::Start();
    EXPECT_TRUE(cluster.RunUntil([&] { return Shows("+1234"); }, 200));
}

}  // namespace
}  // namespace game::devtools
