/*
 * Runs the settings screen: the sound switches, the account buttons, the language and about
 * panels, and the links. Scene builds the object and binds its references, which the other methods
 * rely on. Enabling the screen loads the stored switch states and language, while OnStart
 * subscribes the handlers and draws the account part. Later account events call SetUpUI again, so
 * the login and account groups follow the current user. The switches write to both GlobalData and
 * Preferences, so a change to one store needs the matching change to the other.
 */
#include "game/frontend/settings/setting_panel_controller.h"

#include "game/core/audio/music.h"
#include "game/core/audio/sound_settings.h"
#include "game/core/board/pop.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/frontend/account/provider_adapters.h"
#include "game/frontend/home/online_gate.h"
#include "game/frontend/settings/credit_fetcher.h"
#include "game/frontend/settings/language_selection_panel_controller.h"
#include "game/kit/notification_controller.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scenes.h"
#include "platform/ui/shell.h"
#include "platform/ui/text.h"

namespace game::frontend {
namespace {

void LoginSocial() {
    CoreAnalytic::LogEvent("setting_fb_click");
    // The click is logged before the network check, so attempts made offline are counted too.
    if (!RequireNetwork()) return;
    FirebasePlayer::Instance().BackUpGuestData();
    FacebookInit::Instance().FacebookLogin();
}

void LoginGameAccount() {
    CoreAnalytic::LogEvent("setting_google_click");
    if (!RequireNetwork()) return;
    // The backup is requested before the login starts, while the guest is still the current
    // player. LoginSocial keeps the same order.
    FirebasePlayer::Instance().BackUpGuestData();
    GoogleInit::Instance().GoogleLogin();
}

void Open(Object& panel) {
    panel.Show();
    Pop(panel.Find("Window"), 0.7f);
}

// A browser may open behind the game, or not at all without the system saying so, so the address is shown either way.
// Where it plainly does not open, the player can also paste it.
void OpenPage(const std::string& address) {
    const auto popup = NotificationController::Instance();
    if (Shell::Instance().OpenAddress(address)) return popup->ShowToast("Opening " + address, 4, 1000, 121);
    // Only an http or https address is copied and shown. An empty one, or one with another scheme,
    // gives the plain notice that the page is not available.
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    // The clipboard is filled before the notice appears, because the notice says that the address
    // has been copied.
    if (web) Shell::Instance().SetClipboard(address);
    popup->ShowText(web ? fmt::format("No browser opened. The page is at {}, and that address has been copied.",
                                      EscapeMarkup(address))
                        : "That page is not available.",
                    "OK");
}

}  // namespace

Template SettingPanelController::Scene() {
    return {"settings/scene", [](Object& root) {
                auto& screen = root.Add<SettingPanelController>();
                screen.window = root.Find("Window");
                screen.musicButton = root.Find<Toggle>("Window/Music/Switch");
                screen.audioButton = root.Find<Toggle>("Window/Sound/Switch");
                screen.loginGroup = root.Find("Window/Login");
                screen.accountGroup = root.Find("Window/Account");
                screen.logoutBtn = root.Find<Button>("Window/Account/Logout");
                screen.languagePanel = root.Find("LanguagePanel");
                // SetUpSettingPlayerPrefs requires this component to read the stored language, so
                // the panel has to carry it before that runs.
                screen.languagePanel->Add<LanguageSelectionPanelController>();
                screen.aboutPanel = root.Find("AboutPanel");
                screen.aboutPanel->Add<CreditFetcher>();
            }};
}

void SettingPanelController::OnStart() {
    // The screen is a scene of its own, so closing it unloads that scene instead of hiding the
    // window.
    OnClick("Close", [] { Scenes::Instance().Unload(SceneName::SETTING); });
    OnClick("Language/Choose", [this] { Open(*languagePanel); });
    OnClick("Links/About", [this] {
        CoreAnalytic::LogEvent("setting_about_click");
        Open(*aboutPanel);
    });
    OnClick("Links/Terms", [] { OpenPage(RemoteConfigSDK::Data().term_of_service); });
    OnClick("Links/Privacy", [] { OpenPage(RemoteConfigSDK::Data().privacy_policy); });
    WireSwitches();
    WireAccountButtons();
    SetUpUI();
    Pop(*window, 0.7f);
}

// The name is a path below the window, so "Links/About" means "Window/Links/About" from the root.
void SettingPanelController::OnClick(std::string_view button, std::function<void()> action) {
    window->Find<Button>(button).onClick.Subscribe(this, std::move(action));
}

void SettingPanelController::WireSwitches() {
    musicButton->onChanged.Subscribe(this, [this](bool on) {
        CoreAnalytic::LogEvent("setting_music_click");
        SetMusicButtonUIToSetting(on);
    });
    audioButton->onChanged.Subscribe(this, [this](bool on) {
        CoreAnalytic::LogEvent("setting_sound_click");
        SetAudioButtonUIToSetting(on);
    });
}

void SettingPanelController::WireAccountButtons() {
    OnClick("Login/SocialAccount", LoginSocial);
    OnClick("Login/GameAccount", LoginGameAccount);
    logoutBtn->onClick.Subscribe(this, [this] {
        // Blocks a second tap while the sign-out is under way. SetUpUI makes the button usable
        // again when one of the account events below arrives.
        logoutBtn->interactable = false;
        CoreAnalytic::LogEvent("setting_logout_click");
        AuthenticationManager::Instance().ForgetCredential();
        AuthenticationManager::Instance().SignOut(false);
    });

    AuthenticationManager& authentication = AuthenticationManager::Instance();
    // Each of these events can change who the player is or what they are called, so all four lead
    // to the same redraw. The list holds pointers because a braced list cannot hold references.
    for (Event<>* changed : {&authentication.OnSwitchAccount, &authentication.OnLoggedIn,
                             &authentication.OnProfileUpdated, &FirebasePlayer::Instance().onSwitchedToGuest}) {
        changed->Subscribe(this, &SettingPanelController::SetUpUI);
    }
}

void SettingPanelController::SetUpUI() const {
    const AuthenticationManager& authentication = AuthenticationManager::Instance();
    const cloud::User* user = authentication.CurrentUser();
    // Somebody without a user, a guest and an anonymous user all see the login group. The null
    // check comes first, so IsAnonymous is not called on a missing user.
    const bool hasAccount = user && !authentication.IsGuest() && !user->IsAnonymous();
    loginGroup->SetActive(!hasAccount);
    accountGroup->SetActive(hasAccount);
    accountGroup->Find<Text>("Name").text = FirebasePlayer::Instance().DisplayName();
    logoutBtn->interactable = true;
}

void SettingPanelController::SetUpSettingPlayerPrefs() const {
    // Music goes through TurnMusicButton, so opening the screen leaves the volume and GlobalData
    // alone. Sound goes through the full setter, which saves the value it has just read.
    TurnMusicButton(IsSwitchedOn(AudioEnum::Music));
    SetAudioButtonUIToSetting(IsSwitchedOn(AudioEnum::Audio));
    ChangeLanguageButtonText(languagePanel->Require<LanguageSelectionPanelController>().StoredLanguage());
}

void SettingPanelController::TurnMusicButton(bool on) const {
    musicButton->isOn = on;
    window->Find<Image>("Music/Icon").sprite = on ? "icons/music" : "icons/music_off";
    // The flag is stored as a number, 1 for on and 0 for off.
    Preferences::Instance().SetInt(kMusicSetting, on);
}

void SettingPanelController::SetMusicButtonUIToSetting(bool on) const {
    // The home music controller may be absent. The choice is then still saved and shown, but no
    // volume is changed.
    if (const auto home = BackgroundAudioController::Instance()) home->mainMenuBackgroundSound->volume = on ? 1 : 0;
    GlobalData& settings = CoreData::Instance().globalData;
    settings.IsMusicOn = on;
    settings.Save();
    TurnMusicButton(on);
}

void SettingPanelController::SetAudioButtonUIToSetting(bool on) const {
    GlobalData& settings = CoreData::Instance().globalData;
    settings.IsSoundOn = on;
    settings.Save();
    audioButton->isOn = on;
    window->Find<Image>("Sound/Icon").sprite = on ? "icons/sound" : "icons/sound_off";
    Preferences::Instance().SetInt(kAudioSetting, on);
}

// The language panel calls this as well, right after it stores a new choice, so the label changes
// without the screen being enabled again.
void SettingPanelController::ChangeLanguageButtonText(std::string text) const {
    window->Find<Text>("Language/Choose/Label").text = std::move(text);
}

}  // namespace game::frontend
