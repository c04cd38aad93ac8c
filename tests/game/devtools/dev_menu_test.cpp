/*
 * Checks the developer menu from its ways in to what its buttons change: through the credits with
 * an access code, or at once when the debug flag is set. Tests tap the real screens and then read
 * the player's balances, the GlobalData flags, the clipboard or the saved files. The flags live in
 * CoreData and reach the disk only when the menu is closed with its button, so tests compare the
 * record in memory with a freshly loaded one. The last two tests cover the separate cheat panel
 * and the status overlay, which share those flags and the network check.
 */
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/devtools/dev_info.h"
#include "game/devtools/remote_config_dev.h"
#include "game/frontend/home/front_door.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "platform/ui/shell.h"
#include "platform/ui/text_input.h"

namespace game::devtools {
namespace {

class DeveloperMenu : public frontend::FrontDoorTest {
protected:
    void SetUp() override { StartUp(); }

    static GlobalData& Flags() { return CoreData::Instance().globalData; }

    void OpenCredits() {
        Tap("#Settings");
        Tap("#About");
    }

    // Through the credits and the access code, as a developer without the debug flag comes in.
    DevInfo& OpenWithCode() {
        OpenCredits();
        // The prompt comes with tap 21; after 20 it is still closed.
        for (int tap = 0; tap < 21; ++tap) Tap("#Logo");
        FindComponent<TextInput>()->text = "Corvex5093";
        Tap("OK");
        // The menu needs this time to open before Instance() is dereferenced.
        cluster.Run(1.5);
        return *DevInfo::Instance();
    }

    // Changes only what the application reports as its reachability. A test that needs the network
    // again sets it back itself.
    static void NoNetwork() { Application::Instance().reachability = Reachability::NotReachable; }
};

TEST_F(DeveloperMenu, OnlyTheTwentyFirstTapAndTheCodeOpenItWithoutTheDebugFlag) {
    OpenCredits();
    EXPECT_FALSE(Shows("#Window/DevInfo"));
    for (int tap = 1; tap <= 20; ++tap) Tap("#Logo");
    EXPECT_FALSE(Shows("ACCESS CODE"));
    Tap("#Logo");
    ASSERT_TRUE(Shows("ACCESS CODE"));

    auto& code = *FindComponent<TextInput>();
    EXPECT_TRUE(code.masked);
    code.text = "corvex";
    Tap("OK");
    // A wrong code makes no menu and leaves the prompt open, so `code` still refers to the same
    // box for the second try.
    EXPECT_FALSE(DevInfo::Instance());
    EXPECT_TRUE(Shows("ACCESS CODE"));

    // The code is compared without regard to case: this test enters it in capitals and later in
    // small letters, and OpenWithCode in mixed case.
    code.text = "CORVEX5093";
    Tap("OK");
    EXPECT_FALSE(Shows("ACCESS CODE"));
    ASSERT_TRUE(Shows("DEVELOPER"));
    EXPECT_EQ(DevInfo::Instance()->nofiticationText->text, "Function Enable");

    // The credits keep their copy, and only hide it.
    Tap("#DevInfo/Window/Close");
    cluster.Run(1);
    EXPECT_FALSE(Shows("DEVELOPER"));
    ASSERT_TRUE(DevInfo::Instance());
    // Once the menu has been opened, a single tap brings the prompt back, but the code is still
    // asked for.
    Tap("#Logo");
    FindComponent<TextInput>()->text = "corvex5093";
    Tap("OK");
    cluster.Run(1);
    EXPECT_TRUE(Shows("DEVELOPER"));
}

TEST_F(DeveloperMenu, WithTheDebugFlagTheCreditsAndTheSettingsOpenItAtOnce) {
    Flags().isDebug = true;
    OpenCredits();
    Tap("#Logo");
    cluster.Run(1);
    ASSERT_TRUE(Shows("DEVELOPER"));
    Tap("#DevInfo/Window/Close");
    cluster.Run(1);
    Tap("#AboutPanel/Close");

    // The second way in: with the flag set, the settings window has a DevInfo button of its own,
    // which the test above finds missing without it.
    Tap("#Close");
    Tap("#Settings");
    Tap("#Window/DevInfo");
    cluster.Run(1);
    EXPECT_TRUE(Shows("DEVELOPER"));
}

TEST_F(DeveloperMenu, TheMenusCoinsNeedNoNetworkAndEverythingElseDoes) {
    DevInfo& menu = OpenWithCode();
    NoNetwork();
    const int coins = Player().GetCurrCoin(), diamonds = Player().GetCurrDiamon(), stamina = Player().GetCurrStamina();
    Tap("#Grants/Coin");
    EXPECT_EQ(Player().GetCurrCoin(), coins + 500000);
    EXPECT_EQ(menu.nofiticationText->text, "500000 Coin Added!");
    // Each refused grant raises a popup, which must be dismissed before the next button can be
    // tapped.
    for (const char* grant : {"#Grants/Diamond", "#Grants/Stamina", "#Grants/ResetStamina"}) {
        Tap(grant);
        EXPECT_TRUE(Shows("Network connection not found!!")) << grant;
        Tap("OK");
    }
    EXPECT_EQ(Player().GetCurrDiamon(), diamonds);
    EXPECT_EQ(Player().GetCurrStamina(), stamina);

    Application::Instance().reachability = Reachability::ReachableViaLocalAreaNetwork;
    Tap("#Grants/Diamond");
    Tap("#Grants/Stamina");
    EXPECT_EQ(Player().GetCurrDiamon(), diamonds + 500);
    EXPECT_EQ(Player().GetCurrStamina(), stamina + 100);
    EXPECT_EQ(menu.nofiticationText->text, "100 Stamina Added!");
    // The reset empties the stamina to 0; it does not refill it.
    Tap("#Grants/ResetStamina");
    EXPECT_EQ(Player().GetCurrStamina(), 0);
    EXPECT_EQ(menu.nofiticationText->text, "Reset stamina!");
}

TEST_F(DeveloperMenu, TheSwitchesReachTheFileOnlyThroughTheCloseButton) {
    // Set before the menu opens, because the labels are read as the menu first shows them: a
    // switch that is on offers "Disable", one that is off offers "Enable".
    Flags().isShowPing = true;
    DevInfo& menu = OpenWithCode();
    EXPECT_EQ(menu.showPingText->text, "Disable \n PING");
    EXPECT_EQ(menu.showPingText->color, Color::Hex(0xE5322D));
    EXPECT_EQ(menu.debugModeText->text, "Enable\nDebugMode");

    Tap("#Switches/DebugMode");
    Tap("#Switches/ChooseGame");
    Tap("#Switches/ShowFPS");
    EXPECT_EQ(menu.nofiticationText->text, " Fps Display Enable\nClick FPS bar to reset count AverageFps ");
    EXPECT_TRUE(Flags().isDebug && Flags().isEnableChooseGame && Flags().isShowFps);
    EXPECT_TRUE(GameStatus::Instance()->isShowFPS);
    // The switches have changed the record in memory, while the saved one still has its old value.
    EXPECT_FALSE(GlobalData::Load().isDebug);

    Tap("#DevInfo/Window/Close");
    // The ping flag was set in code and not by a switch, yet it is saved too, since closing writes
    // the record as a whole.
    const GlobalData saved = GlobalData::Load();
    EXPECT_TRUE(saved.isDebug && saved.isEnableChooseGame && saved.isShowFps && saved.isShowPing);
}

TEST_F(DeveloperMenu, AServiceRowCopiesItsKey) {
    DevInfo& menu = OpenWithCode();
    Tap("#AdMediation/Copy");
    EXPECT_EQ(Shell::Instance().Clipboard(), "d3e91c47");
    Tap("#SocialNetwork/Copy");
    // The copied text is compared with the row's own label, and the next check keeps two empty
    // strings from passing as a match.
    EXPECT_EQ(Shell::Instance().Clipboard(), menu.serviceRows[1].value->text);
    EXPECT_FALSE(Shell::Instance().Clipboard().empty());
    EXPECT_TRUE(menu.nofiticationText->text.ends_with(" ID/Key Copy To Clipboard"));
}

TEST_F(DeveloperMenu, TheResetsForgetPreferencesFilesAndTheAccount) {
    OpenWithCode();
    Preferences::Instance().SetString("anything", "kept");
    Tap("#Actions/ClearPrefs");
    EXPECT_FALSE(Preferences::Instance().HasKey("anything"));

    // The file has to exist beforehand, or its absence after the reset would prove nothing.
    ASSERT_TRUE(FileHelper::IsDataExists("GlobalData"));
    Tap("#Actions/ResetLocalData");
    EXPECT_FALSE(FileHelper::IsDataExists("GlobalData"));

    Tap("#Actions/ResetGame");
    EXPECT_FALSE(RemoteConfigSDK::Instance().loaded);
}

TEST_F(DeveloperMenu, TheTestPopupsOpen) {
    OpenWithCode();
    Tap("#Popups/Network");
    EXPECT_TRUE(Shows("Rewarded Video not available!"));
}

TEST_F(DeveloperMenu, TheCheatPanelAsksForANetworkAndOpensTheMenuOnlyInDebugMode) {
    Cheat& cheat = Instantiate(Cheat::Recipe()).Require<Cheat>();
    cluster.Run(0.1);
    EXPECT_FALSE(Shows("#Cheat/Show"));
    EXPECT_FALSE(Shows("#Cheat/Panel/DevInfo"));
    NoNetwork();
    const int coins = Player().GetCurrCoin();
    // Unlike the menu's coin button, the one on this panel needs the network, and it gives 500
    // instead of 500000.
    Tap("#Cheat/Panel/Coin");
    EXPECT_TRUE(Shows("Network connection not found!!"));
    Tap("OK");
    EXPECT_EQ(Player().GetCurrCoin(), coins);

    Application::Instance().reachability = Reachability::ReachableViaLocalAreaNetwork;
    Tap("#Cheat/Panel/Coin");
    EXPECT_EQ(Player().GetCurrCoin(), coins + 500);
    // Starts from a known amount, so that the button's step of 10 shows: 50 becomes 40.
    Player().SetCurrStamina(50);
    Tap("#Cheat/Panel/MinusStamina");
    EXPECT_EQ(Player().GetCurrStamina(), 40);
    Tap("#Cheat/Panel/Hide");
    EXPECT_FALSE(cheat.cheatPanel->IsActive());

    Flags().isDebug = true;
    // The first panel was made with the flag off and is now hidden, so a second one is made to see
    // what the flag adds.
    Instantiate(Cheat::Recipe());
    cluster.Run(0.1);
    Tap("#Cheat/Show");
    cluster.Run(1);
    EXPECT_TRUE(Shows("DEVELOPER"));
}

TEST_F(DeveloperMenu, OneStatusOverlayOutlivesTheScenes) {
    const Ref<GameStatus> first = GameStatus::Instance();
    ASSERT_TRUE(first);
    // The second overlay must give way to the first, also after the scenes have changed, so one
    // component is left and Instance() still returns the old one.
    Instantiate(GameStatus::Recipe());
    ComeHomeAgain();
    EXPECT_EQ(GameStatus::Instance(), first);
    EXPECT_EQ(FindComponents<GameStatus>().size(), 1u);
    first->isShowFPS = true;
    // Gives the counter time to measure some frames; the cluster steps at 60 a second, hence the
    // text below.
    cluster.Run(0.5);
    EXPECT_TRUE(Shows("FPS: 60"));
}

}  // namespace
}  // namespace game::devtools
