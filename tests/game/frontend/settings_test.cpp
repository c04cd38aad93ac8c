/*
 * Drives the settings panel on a simulated phone by taps and compares what is shown with the state
 * behind it. Each test opens the panel on the phone that SetUp started, and many first change a
 * preference, the remote configuration or the shell backend. Starting the same phone again plays
 * the part of an app restart, so whatever survives it must have been stored.
 */
#include "game/core/audio/music.h"
#include "game/core/audio/sound_settings.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/data/phone.h"
#include "game/frontend/settings/credit_fetcher.h"
#include "game/frontend/settings/setting_panel_controller.h"
#include "platform/engine/preferences.h"
#include "platform/ui/shell.h"

namespace game::frontend {
namespace {

class SettingsScreen : public PhoneTest {
protected:
    void SetUp() override { Start(phone); }

    void Open() {
        Instantiate(SettingPanelController::Scene());
        Settle();
    }
};

TEST_F(SettingsScreen, TheSwitchesActAtOnceAndOutliveARestart) {
    // The test supplies the music object itself, so the controller has a main menu sound whose
    // volume can be read below.
    BackgroundAudioController::Wire(CreateObject("Music"));
    Open();
    Tap("#Music/Switch");
    EXPECT_EQ(BackgroundAudioController::Instance()->mainMenuBackgroundSound->volume, 0);
    // Sound must still be on here, which shows that the music switch leaves the other one alone.
    EXPECT_TRUE(CoreData::Instance().globalData.IsSoundOn);
    Tap("#Sound/Switch");

    Start(phone);
    Open();
    EXPECT_FALSE(Shows("ON"));
    EXPECT_FALSE(IsSwitchedOn(AudioEnum::Music) || IsSwitchedOn(AudioEnum::Audio));
    EXPECT_FALSE(CoreData::Instance().globalData.IsMusicOn || CoreData::Instance().globalData.IsSoundOn);
}

TEST_F(SettingsScreen, AnUnknownLanguageIsEnglishAndAnotherCanBeChosen) {
    // The stored text names no language and reads like an object path, so the screen must fall
    // back to English and not use it as a name.
    Preferences::Instance().SetString("LanguageSetting", "../Close");
    Open();
    Tap("English");
    EXPECT_TRUE(Shows("#English/Selected"));
    Tap("Deutsch");
    EXPECT_FALSE(Shows("#English/Selected"));
    Tap("#LanguagePanel/Close");
    EXPECT_TRUE(Shows("Deutsch"));
    EXPECT_EQ(Preferences::Instance().GetString("LanguageSetting"), "Deutsch");
}

TEST_F(SettingsScreen, TheAccountButtonsFollowEachSignInAndOut) {
    Open();
    // The second round starts from the guest state that logging out left, so the buttons must
    // follow repeated changes.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(Shows("GAME ACCOUNT"));
        EXPECT_FALSE(Shows("LOG OUT"));
        SignIn("ann");
        EXPECT_FALSE(Shows("GAME ACCOUNT"));
        Tap("LOG OUT");
        EXPECT_TRUE(Authentication().IsGuest());
    }
}

TEST_F(SettingsScreen, EitherSignInKeepsTheGuestsProgressAside) {
    for (const char* button : {"GAME ACCOUNT", "SOCIAL ACCOUNT"}) {
        Start(phone);
        Open();
        Tap(button);
        EXPECT_TRUE(FirebasePlayer::Instance().backupGuestPlayerData) << button;
    }
}

TEST_F(SettingsScreen, OnlyWebAddressesOpen) {
    Open();
    Tap("#Terms");
    EXPECT_TRUE(Shows("Opening https://romp.example/terms"));
    for (const char* address : {"file:///etc/passwd", "mailto:a@romp.example", "--help"}) {
        RemoteConfigSDK::Data().privacy_policy = address;
        Tap("#Privacy");
        EXPECT_TRUE(Shows("That page is not available.")) << address;
        Tap("OK");
    }
    // The last address is still the terms page, so none of the three refused ones reached the
    // shell, and none was copied.
    EXPECT_EQ(Shell::Instance().LastAddress(), "https://romp.example/terms");
    EXPECT_EQ(Shell::Instance().Clipboard(), "");
}

TEST_F(SettingsScreen, APageThatNoBrowserOpensIsShownAndCopied) {
    Shell::Instance().backend.openAddress = [](const std::string&) { return false; };
    Open();
    Tap("#Privacy");
    EXPECT_TRUE(
        Shows("No browser opened. The page is at https://romp.example/privacy, and that address has been "
              "copied."));
    EXPECT_EQ(Shell::Instance().Clipboard(), "https://romp.example/privacy");
    Tap("OK");
    EXPECT_TRUE(TapTarget("#Terms"));
}

TEST_F(SettingsScreen, TheCreditsAreListedOnceAndHideTheAccessCode) {
    RemoteConfigSDK::Data().credit_config = R"({"listCredits": [{"title": "Art", "listName": ["Nguyễn"]}]})";
    Open();
    Tap("#About");
    Tap("#AboutPanel/Close");
    Tap("#About");
    // The panel was opened twice, so a count of one shows that reopening adds no second list. The
    // accented name is shown in plain letters.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "Nguyen"), 1);

    int admitted = 0;
    const auto about = FindComponent<CreditFetcher>();
    about->onShowCheatMenu.Subscribe(about.Get(), [&] { ++admitted; });
    // The check comes before each tap, so the prompt may appear after the 21st tap at the
    // earliest.
    for (int tap = 1; tap <= 21; ++tap) {
        ASSERT_FALSE(Shows("ACCESS CODE"));
        Tap("#Logo");
    }
    // The first entry differs in letter case and a trailing space and admits no one. The prompt
    // then takes another try, and the total rises to 1.
    for (const auto& [typed, total] : {std::pair{"corvex5093 ", 0}, {"CORVEX5093", 1}}) {
        FindComponent<TextInput>()->text = typed;
        Tap("OK");
        EXPECT_EQ(admitted, total);
    }
}

}  // namespace
}  // namespace game::frontend
