/*
 * Builds and drives the tools that developers use inside the game: the DevInfo menu, the cheat
 * panel, the status overlay and a few small controls. Recipes and Wire functions look up the
 * objects of a prefab and store them in the component, whose OnCreate then subscribes the buttons.
 * The switches of the menu write to the global settings in CoreData, which closing the menu saves,
 * and the overlay copies two of them when it starts. Grants go on to FirebasePlayer or to the
 * stamina holder, mostly after a network check that shows a notice when it fails.
 */
#include "game/devtools/dev_info.h"

#include <cstdlib>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/devtools/auto_test_bot.h"
#include "game/devtools/remote_config_dev.h"
#include "game/devtools/test_scenes.h"
#include "game/frontend/settings/credit_fetcher.h"
#include "game/kit/notification_controller.h"
#include "game/meta/ads/ad_network.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/rewards/daily_reward_panel.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scenes.h"
#include "platform/engine/settings.h"
#include "platform/net/net.h"
#include "platform/ui/shell.h"

namespace game::devtools {
namespace {

constexpr Color kOnColor = Color::Hex(0xE5322D);
constexpr Color kOffColor = Color::Hex(0x8A8A99);
constexpr int kMenuCoins = 500000;
constexpr int kServerFpsLogSeconds = 10;

// The section "social" of the operator's settings.
struct SocialSettings {
    std::string appId;
};
BOOST_DESCRIBE_STRUCT(SocialSettings, (), (appId))

bool HasNetwork() {
    // The check has a side effect: when it fails, the player sees the network notice, so callers
    // simply stop.
    if (FirebaseSDK::Instance().CheckNetworkConnection()) return true;
    NotificationController::Instance()->ShowNetworkNotification();
    return false;
}

void OnClick(const Ref<Button>& button, Component& owner, std::function<void()> action) {
    button->onClick.Subscribe(&owner, std::move(action));
}

}  // namespace

bool PopupHelper::ShowPopUp(std::string_view name) {
    // The name that is accepted is the part of kResourcePath after its first slash. A path without
    // a slash would be compared whole, since npos + 1 wraps round to 0.
    if (name != DevInfo::kResourcePath.substr(DevInfo::kResourcePath.find('/') + 1)) {
        Log::Error("There is no popup {}", name);
        return false;
    }
    // With no active scene nothing is opened, and the caller learns it from the false alone, as no
    // error is logged.
    if (Scenes::Instance().ActiveName().empty()) return false;
    // An open menu is shown again instead of being made twice.
    if (const Ref<DevInfo> open = DevInfo::Instance()) {
        open->Show();
        return true;
    }
    Instantiate(DevInfo::Recipe());
    return true;
}

void OfferDeveloperMenu(frontend::CreditFetcher& credits, Button& developerButton) {
    // The debug flag is read once, here. Switching debug mode later does not show or hide this
    // button until the screen is wired again.
    developerButton.Self().SetActive(CoreData::Instance().globalData.isDebug);
    developerButton.onClick.Subscribe(&credits, [] { PopupHelper::ShowPopUp("DevInfo"); });
    credits.onShowCheatMenu.Subscribe(&credits, [&credits] {
        if (const Ref<DevInfo> open = DevInfo::Instance()) return open->Show();
        // This menu is placed under the credits object and has destroyOnClose turned off, unlike
        // the one that ShowPopUp makes. Later events look for the instance first and show it
        // again.
        DevInfo& menu = Instantiate(DevInfo::Recipe(), {.parent = &credits.Self()}).Require<DevInfo>();
        menu.destroyOnClose = false;
    });
}

Template SettingsWithDeveloperMenu(Template settings) {
    // The wiring of the given template is moved into the new one, which runs it and then adds the
    // developer menu on top.
    return {settings.prefab, [wire = std::move(settings.wire)](Object& root) {
                // The screen's own wiring goes first, because the next call requires a
                // CreditFetcher on the AboutPanel. A template without wiring is accepted.
                if (wire) wire(root);
                OfferDeveloperMenu(root.Find("AboutPanel").Require<frontend::CreditFetcher>(),
                                   root.Find<Button>("Window/DevInfo"));
            }};
}

Template DevInfo::Recipe() {
    return {"devtools/dev_info", [](Object& root) {
                // OnCreate and OnStart dereference the fields filled in below without checking
                // them, so a new button needs its line here as well as one in ButtonRegisterEvent.
                auto& menu = root.Add<DevInfo>();
                menu.backGround = root.Find<Group>("Overlay");
                menu.window = root.Find("Window");
                menu._moveY = 2400;
                Object& window = *menu.window;
                menu.container = window.Find("Sections");
                // Paths are given relative to the Sections object: "Grants/Coin" is looked up as
                // "Sections/Grants/Coin" within the window.
                const auto button = [&](std::string_view path) {
                    return Ref(window.Find("Sections/" + std::string(path)).GetComponent<Button>());
                };
                menu.debugModetButton = button("Switches/DebugMode");
                menu.chooseGameButton = button("Switches/ChooseGame");
                menu.logViewerButton = button("Switches/LogViewer");
                menu.showFPSButton = button("Switches/ShowFPS");
                menu.showPingButton = button("Switches/ShowPing");
                // The switch labels are kept apart from their buttons, since the update methods
                // rewrite their text and colour after each tap.
                menu.debugModeText = menu.debugModetButton->Self().Find<Text>("Label");
                menu.chooseGameModeText = menu.chooseGameButton->Self().Find<Text>("Label");
                menu.logViewerText = menu.logViewerButton->Self().Find<Text>("Label");
                menu.showFpsText = menu.showFPSButton->Self().Find<Text>("Label");
                menu.showPingText = menu.showPingButton->Self().Find<Text>("Label");
                menu.autoTestButton = button("Switches/AutoTest");
                menu.resetGameButton = button("Actions/ResetGame");
                menu.clearPlayerPrefsButton = button("Actions/ClearPrefs");
                menu.resetLocalDataButton = button("Actions/ResetLocalData");
                menu.showRemoteConfigSettingButton = button("Actions/Config");
                menu.testScenesButton = button("Actions/TestScenes");
                menu.add500CoinButton = button("Grants/Coin");
                menu.add500DiamonButton = button("Grants/Diamond");
                menu.add100StaminaButton = button("Grants/Stamina");
                menu.resetStaminaButton = button("Grants/ResetStamina");
                menu.showNetworkConnectionButton = button("Popups/Network");
                menu.showNotEnoughCoinButton = button("Popups/NotEnoughCoin");
                menu.showNotEnoughStaminaButton = button("Popups/NotEnoughStamina");
                menu.showLoadingButton = button("Popups/Loading");
                menu.closeButton = window.Find<Button>("Close");
                menu.nofiticationText = window.Find<Text>("Status");
                int index = 0;
                // The order of these names must be that of the Service values, because
                // SetOnlineKeyValue uses the enum value as the index into serviceRows. The call to
                // at throws if there are more names than rows.
                for (const char* name : {"CloudBackend", "SocialNetwork", "AdMediation", "Attribution"}) {
                    Object& row = window.Find("Sections/Services/" + std::string(name));
                    menu.serviceRows.at(index++) = {row.Find<Text>("Value"), row.Find<Button>("Copy")};
                }
                // The two sub-panels are looked up from the root, beside the window and not inside
                // it.
                menu.testScenesPanel = root.Find("TestScenes");
                Object& editor = root.Find("RemoteConfigDev");
                menu.remoteConfigDev = RemoteConfigDev::Wire(editor);
            }};
}

void DevInfo::OnCreate() {
    PopupUI::OnCreate();
    // An instance that is not the singleton stops here and hooks up no buttons.
    if (!IsSingleton()) return;
    // Both sub-panels start hidden and are opened by their own buttons.
    remoteConfigDev->Hide();
    testScenesPanel->Hide();
    ButtonRegisterEvent();
    logViewerButton->Show();
    // The switch handlers and OnStart work through this pointer, so it has to be set before either
    // can run. It points at the shared settings, not at a copy, which is why a tap takes effect
    // for other readers at once.
    globalData = &CoreData::Instance().globalData;
}

void DevInfo::OnStart() {
    UpdateDebugState();
    UpdateChooseGameState();
    UpdateLogViewer();
    UpdateShowFps();
    UpdateShowPing();
    UpdateAutoTest();
    // The five switch updates above that go through UpdateStringButtonOnOff each write a status
    // text of their own, so the opening text has to be set after them.
    nofiticationText->text = "Function Enable";
    SetOnlineKeyValue(Service::CloudBackend, "Cloud backend");
    SetOnlineKeyValue(Service::SocialNetwork, "Social network");
    SetOnlineKeyValue(Service::AdMediation, "Ad mediation");
    SetOnlineKeyValue(Service::Attribution, "Attribution");
    FillTestScenes();
}

void DevInfo::ButtonRegisterEvent() {
    OnClick(resetGameButton, *this, [this] { OnButtonResetGameClick(); });
    OnClick(clearPlayerPrefsButton, *this, [this] { OnButtonClearPlayerPrefsClick(); });
    OnClick(resetLocalDataButton, *this, [this] { OnButtonClearLocalDataGameClick(); });
    OnClick(debugModetButton, *this, [this] { OnButtonDebugModeClick(); });
    OnClick(chooseGameButton, *this, [this] { OnButtonChooseGameClick(); });
    OnClick(logViewerButton, *this, [this] { OnButtonLogViewerToolClick(); });
    OnClick(showFPSButton, *this, [this] { OnButtonShowFPSClick(); });
    OnClick(showPingButton, *this, [this] { OnButtonShowPingClick(); });
    OnClick(showRemoteConfigSettingButton, *this, [this] { OnButtonShowRemoteConfigSettingClick(); });
    OnClick(add500CoinButton, *this, [this] { OnButtonAdd500CoinClick(); });
    OnClick(add500DiamonButton, *this, [this] { OnButtonAdd500DiamonClick(); });
    OnClick(add100StaminaButton, *this, [this] { OnButtonAdd100StaminaClick(); });
    OnClick(resetStaminaButton, *this, [this] { OnButtonResetStaminaClick(); });
    OnClick(showLoadingButton, *this, [this] { OnButtonShowLoadingClick(); });
    OnClick(showNotEnoughStaminaButton, *this, [this] { OnButtonShowNotEnoughStaminaClick(); });
    OnClick(showNotEnoughCoinButton, *this, [this] { OnButtonShowNotEnoughCoinClick(); });
    OnClick(showNetworkConnectionButton, *this, [this] { OnButtonShowNetworkConnectionClick(); });
    OnClick(closeButton, *this, [this] { OnButtonCloseClick(); });
    OnClick(autoTestButton, *this, [this] { OnButtonAutoTestClick(); });
    OnClick(testScenesButton, *this, [this] { testScenesPanel->Show(); });
    // The close button belongs to the sub-panel, so it is looked up here and has no field in the
    // menu.
    testScenesPanel->Find<Button>("Window/Close").onClick.Subscribe(this, [this] { testScenesPanel->Hide(); });
}

void DevInfo::OnButtonResetGameClick() {
    AuthenticationManager& authentication = AuthenticationManager::Instance();
    authentication.ForgetCredential();
    RemoteConfigSDK::Instance().Reset();
    authentication.SignOut(true);
}

void DevInfo::OnButtonClearPlayerPrefsClick() {
    Preferences::Instance().DeleteAll();
    Preferences::Instance().Save();
}

void DevInfo::OnButtonClearLocalDataGameClick() {
    CoreData::Instance().DeleteAllData();
}

void DevInfo::OnButtonDebugModeClick() {
    // This changes the settings in memory; OnButtonCloseClick is what saves them.
    globalData->isDebug = !globalData->isDebug;
    UpdateDebugState();
}

void DevInfo::OnButtonChooseGameClick() {
    globalData->isEnableChooseGame = !globalData->isEnableChooseGame;
    UpdateChooseGameState();
}

void DevInfo::OnButtonLogViewerToolClick() {
    globalData->ChangeEnableLogViewer();
    UpdateLogViewer();
}

void DevInfo::OnButtonShowFPSClick() {
    globalData->isShowFps = !globalData->isShowFps;
    // The overlay works on its own copy of the flag, taken when it started, so a running one has
    // to be told. Without an overlay the setting alone changes, and the next one reads it in its
    // OnStart.
    if (const Ref<GameStatus> overlay = GameStatus::Instance()) overlay->isShowFPS = globalData->isShowFps;
    UpdateShowFps();
}

void DevInfo::OnButtonShowPingClick() {
    globalData->isShowPing = !globalData->isShowPing;
    if (const Ref<GameStatus> overlay = GameStatus::Instance()) overlay->showPing = globalData->isShowPing;
    UpdateShowPing();
}

void DevInfo::OnButtonShowRemoteConfigSettingClick() {
    remoteConfigDev->Show();
}

void DevInfo::OnButtonAdd500CoinClick() {
    FirebasePlayer::Instance().AddCoin(kMenuCoins);
    // The amount is written out in this text, so it has to be changed together with kMenuCoins.
    nofiticationText->text = "500000 Coin Added!";
}

void DevInfo::OnButtonAdd500DiamonClick() {
    WithNetwork([] { FirebasePlayer::Instance().AddDiamon(500); }, "500 Diamon Added!");
}

void DevInfo::OnButtonAdd100StaminaClick() {
    WithNetwork([] { FirebasePlayer::Instance().AddStamina(100); }, "100 Stamina Added!");
}

void DevInfo::OnButtonResetStaminaClick() {
    WithNetwork([] { FirebasePlayer::Instance().SetCurrStamina(0); }, "Reset stamina!");
}

void DevInfo::WithNetwork(const std::function<void()>& grant, std::string done) {
    // Offline, neither the grant nor the status text happens; HasNetwork has shown its notice by
    // then.
    if (!HasNetwork()) return;
    grant();
    nofiticationText->text = std::move(done);
}

void DevInfo::OnButtonShowLoadingClick() {
    const auto popup = NotificationController::Instance();
    popup->ShowLoading();
    // The exit button is added so that the tester can leave a loading popup that no real work will
    // close.
    popup->WithExitButton();
}

void DevInfo::OnButtonShowNotEnoughStaminaClick() {
    if (const auto panels = PopUpPanelsController::Instance())
        panels->ActiveEnergyPanel(EnergyPanelState::NotEnoughEnergy);
}

void DevInfo::OnButtonShowNotEnoughCoinClick() {
    if (const auto panels = PopUpPanelsController::Instance()) panels->ActiveMoneyPanel(50);
}

void DevInfo::OnButtonShowNetworkConnectionClick() {
    if (const auto panels = PopUpPanelsController::Instance()) {
        panels->ActiveVideoUnavailablePanel("Rewarded Video not available!");
    }
}

void DevInfo::OnButtonCloseClick() {
    // Closing through this button is the point at which the switches flipped in the menu are
    // saved.
    globalData->Save();
    Close();
}

void DevInfo::OnButtonAutoTestClick() {
    if (const Ref<AutoTestBotManager> bot = AutoTestBotManager::Instance()) {
        bot->Self().Destroy();
        // The slot is cleared by hand so that UpdateAutoTest below sees no bot, whether or not
        // OnDestroy has run by then. When it does run, OnDestroy finds that the slot no longer
        // holds its bot and leaves it alone, even if a new one has been started.
        AutoTestBotManager::Instance() = nullptr;
    } else {
        AutoTestBotManager::Start();
    }
    UpdateAutoTest();
}

void DevInfo::UpdateStringButtonOnOff(Text& label, bool flag, std::string_view labelOn, std::string_view labelOff,
                                      std::string_view statusOn, std::string_view statusOff) {
    // The label names what the next tap will do, while the status line names the state just
    // reached. With debug mode on, the button reads "Disable DebugMode" in the on colour and the
    // status says "Enable DebugMode".
    label.text = flag ? labelOn : labelOff;
    label.color = flag ? kOnColor : kOffColor;
    nofiticationText->text = flag ? statusOn : statusOff;
}

void DevInfo::UpdateDebugState() {
    UpdateStringButtonOnOff(*debugModeText, globalData->isDebug, "Disable \nDebugMode", "Enable\nDebugMode",
                            "Enable DebugMode", "Disable DebugMode");
}

void DevInfo::UpdateChooseGameState() {
    UpdateStringButtonOnOff(*chooseGameModeText, globalData->isEnableChooseGame, "Disable \n Choose Game",
                            "Enable\nChoose Game", "Enable ChooseGame", "Disable ChooseGame");
}

void DevInfo::UpdateLogViewer() {
    UpdateStringButtonOnOff(*logViewerText, globalData->isEnableLogViewer, "Disable \nLogViewer", "Enable \nLogViewer",
                            "Enable LogViewer (only in Mobile)\n Swipe down 2 figer to open logview",
                            "Disable LogViewer");
}

void DevInfo::UpdateShowFps() {
    UpdateStringButtonOnOff(*showFpsText, globalData->isShowFps, "Disable \nShowFPS", "Enable \nShowFPS",
                            " Fps Display Enable\nClick FPS bar to reset count AverageFps ", " Fps Display Disable");
}

void DevInfo::UpdateShowPing() {
    UpdateStringButtonOnOff(*showPingText, globalData->isShowPing, "Disable \n PING", "Enable \n PING",
                            "Enable \n PING", "Disable \n PING");
}

void DevInfo::UpdateAutoTest() {
    // This switch sets its label itself and leaves the status line untouched. Its state is the
    // presence of a bot, not a saved setting.
    Text& label = autoTestButton->Self().Find<Text>("Label");
    const bool running = static_cast<bool>(AutoTestBotManager::Instance());
    label.text = running ? "Stop\nAutoTest" : "Start\nAutoTest";
    label.color = running ? kOnColor : kOffColor;
}

void DevInfo::SetOnlineKeyValue(Service service, std::string_view serviceLabel) {
    const ServiceRow& row = serviceRows.at(static_cast<int>(service));
    // The handler keeps the text object, not its present text, so it copies whatever the row shows
    // at the time of the tap. That is why it can be subscribed before the value is filled in
    // below.
    row.copy->onClick.Subscribe(this, [this, value = row.value, label = std::string(serviceLabel)] {
        Shell::Instance().SetClipboard(value->text);
        nofiticationText->text = label + " ID/Key Copy To Clipboard";
    });
    // Only these two rows get their value from the settings; the other two keep the text that
    // their row came with.
    if (service == Service::SocialNetwork) {
        row.value->text = Settings::Instance().Section<SocialSettings>("social").appId;
    } else if (service == Service::AdMediation) {
        row.value->text = Settings::Instance().Section<AdSettings>("ads").androidKey;
    }
}

void DevInfo::FillTestScenes() {
    Object& list = testScenesPanel->Find("Window/List/Content");
    for (const TestScene& scene : TestScenes()) {
        // Scenes marked firstSceneOnly get no button, as this list loads scenes from within a
        // running game.
        if (scene.firstSceneOnly) continue;
        Object& entry = Instantiate({"devtools/scene_button"}, {.parent = list});
        entry.name = scene.name;
        entry.Find<Text>("Label").text = scene.name;
        // The handler holds its own copy of the name, because the loop variable is gone by the
        // time of a tap.
        entry.Require<Button>().onClick.Subscribe(this, [name = scene.name] { Scenes::Instance().Load(name); });
    }
}

// The cheat panel.

Template Cheat::Recipe() {
    return {"devtools/cheat", [](Object& root) { Wire(root); }};
}

// Kept apart from Recipe so that the panel can also be attached to an object that exists already.
Cheat& Cheat::Wire(Object& root) {
    auto& cheat = root.Add<Cheat>();
    cheat.cheatPanel = root.Find("Panel");
    const auto button = [&](std::string_view path) { return Ref(&root.Find<Button>(path)); };
    cheat.add500CoinBtn = button("Panel/Coin");
    cheat.add500DiamonBtn = button("Panel/Diamond");
    cheat.add100StaminaBtn = button("Panel/Stamina");
    cheat.minus10StaminaBtn = button("Panel/MinusStamina");
    cheat.resetDailyBtn = button("Panel/ResetDaily");
    cheat.deleteUserbtn = button("Panel/DeleteUser");
    cheat.showDevInfoBtn = button("Panel/DevInfo");
    cheat.hideBtn = button("Panel/Hide");
    // This button lies outside the Panel object, so hiding the panel does not hide it.
    cheat.showBtn = button("Show");
    return cheat;
}

void Cheat::OnCreate() {
    OnClick(add500CoinBtn, *this, [this] { Add500Coin(); });
    OnClick(add500DiamonBtn, *this, [this] { Add500Diamond(); });
    OnClick(add100StaminaBtn, *this, [this] { Add100Stamina(); });
    OnClick(minus10StaminaBtn, *this, [this] { MinusStamina(10); });
    OnClick(deleteUserbtn, *this, [] {
        // The deletion is asked for only when the network check succeeds; otherwise the player
        // gets the notice and nothing is deleted.
        if (HasNetwork()) AuthenticationManager::Instance().DeleteCurrUserData();
    });
    OnClick(resetDailyBtn, *this, &SystemTimeHelper::ClearDailyRewardTime);
    // The menu's other ways in are for devices that are in debug mode.
    const bool debug = CoreData::Instance().globalData.isDebug;
    // Both buttons open the same menu. Their visibility is settled here once, so a change of debug
    // mode shows only on a panel created afterwards.
    for (const Ref<Button>& open : {showBtn, showDevInfoBtn}) {
        open->Self().SetActive(debug);
        OnClick(open, *this, [] { PopupHelper::ShowPopUp("DevInfo"); });
    }
    OnClick(hideBtn, *this, [this] { cheatPanel->Hide(); });
}

void Cheat::Add500Coin() {
    if (HasNetwork()) FirebasePlayer::Instance().AddCoin(500);
}

void Cheat::Add500Diamond() {
    if (HasNetwork()) FirebasePlayer::Instance().AddDiamon(500);
}

void Cheat::Add100Stamina() {
    if (HasNetwork()) FirebasePlayer::Instance().AddStamina(100);
}

void Cheat::MinusStamina(int amount) {
    // Spending goes through the stamina holder, whereas the grants above go straight to
    // FirebasePlayer.
    if (HasNetwork()) StaminaConfigDataHolder::Instance().SpendStamina(amount);
}

// The status overlay.

Template GameStatus::Recipe() {
    return {"devtools/game_status", [](Object& root) {
                auto& status = root.Add<GameStatus>();
                status.lines = root.Find("Lines");
            }};
}

Ref<GameStatus>& GameStatus::Instance() {
    struct Slot {
        Ref<GameStatus> instance;
    };
    // The reference lets OnCreate claim the slot and OnDestroy clear it.
    return Service<Slot>().instance;
}

void GameStatus::OnCreate() {
    // The first overlay stays for the whole run. A later one, such as that of a reloaded scene,
    // destroys itself without touching the slot.
    if (Instance()) return Self().Destroy();
    Instance() = this;
    Self().KeepAcrossScenes();
}

void GameStatus::OnStart() {
    // An overlay that did not get the slot has nothing to set up.
    if (Instance().Get() != this) return;
    const GlobalData& settings = CoreData::Instance().globalData;
    // These are copies. From here on the DevInfo switches have to write to the overlay as well as
    // to the settings.
    showPing = settings.isShowPing;
    isShowFPS = settings.isShowFps;
}

void GameStatus::OnDestroy() {
    // The comparison keeps a rejected duplicate from clearing the entry of the overlay that runs.
    if (Instance().Get() == this) Instance() = nullptr;
}

void GameStatus::OnUpdate() {
    if (!isShowGameStatus) return;
    // A running average that moves a tenth of the way to each new frame time, which keeps the
    // number readable: at 0.020 a frame of 0.030 gives 0.021. Unscaled time is used so that the
    // time scale does not change the frame rate shown.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f;
    // The log below is for a server without a client in the same process; a host or a plain client
    // stops here.
    if (!NetworkServer::Active() || NetworkClient::Active()) return;
    timeCounter += Time::Delta();
    if (timeCounter <= kServerFpsLogSeconds) return;
    timeCounter = 0;
    // The average is checked first to avoid dividing by zero.
    Log::Info("Curr server FPS: {}", deltaTime > 0 ? 1 / deltaTime : 0);
}

// A line two hundredths of the screen tall, with its top `percent` hundredths from the top.
Text& GameStatus::Line(int percent) {
    // Every line is two hundredths tall, so percent 4 means the child with index 2. Its anchors
    // run from 0.94 to 0.96, as the vertical axis counts from the bottom. Missing lines are
    // created up to that index and hidden, so an index that was skipped stays blank.
    const int index = percent / 2;
    while (lines->ChildCount() <= index) Instantiate({"devtools/status_line"}, {.parent = lines}).Hide();
    Object& line = lines->Child(index);
    line.Require<Rect>().anchor = {.min = {0, 1 - (percent + 2) / 100.f}, .max = {1, 1 - percent / 100.f}};
    line.Show();
    return line.Require<Text>();
}

void GameStatus::OnLateUpdate() {
    // All lines are hidden first, and Line shows again those that are used in this frame. So a
    // line disappears as soon as its switch is off, and all of them do when the overlay itself is
    // off.
    for (Object& line : lines->Children()) line.Hide();
    if (!isShowGameStatus) return;
    const auto say = [this](int percent, Color color, std::string text) {
        Text& line = Line(percent);
        line.size = fontSize;
        line.color = color;
        line.text = std::move(text);
    };
    const auto boolText = [](bool value) { return value ? "True" : "False"; };
    // The position of the next line in hundredths from the top. Each shown line moves it on by 2,
    // so the lines close up when one is switched off.
    int k = 0;
    if (showClientServerConnectionStatus) {
        const bool connected = NetworkClient::Active() && NetworkClient::Instance().IsConnected();
        say(k, Color::Hex(0xFFE14D),
            fmt::format("Client server status: {}, active: {}", boolText(connected),
                        boolText(NetworkClient::Active())));
        k += 2;
    }
    if (showPing) {
        // The round trip is in seconds and shown in whole milliseconds: 0.045 appears as 45.
        say(k, pingColor, fmt::format("Ping: {}", static_cast<int>(NetworkTime::RoundTrip() * 1000)));
        k += 2;
    }
    if (isShowFPS) {
        say(k, fpsColor, fmt::format("FPS: {}", deltaTime > 0 ? static_cast<int>(1 / deltaTime) : 0));
        k += 2;
    }
    if (isShowTimeScale) {
        // Moving on before writing leaves one blank line above the speed. With only the frame rate
        // shown before it, that sits at 0 and the speed at 4.
        k += 2;
        say(k, Color::Hex(0x5FD75A), fmt::format("Speed: {}", static_cast<int>(Time::Scale())));
    }
    // Exists is asked before Instance, so the overlay does not call on an SDK that has not been
    // set up.
    if (isShowConnectedStatus && FirebaseSDK::Exists()) {
        // The added 2 leaves a blank line after the frame rate or ping, but none after the speed,
        // which has not moved k past itself.
        say(k + 2, Color::Hex(0xFFE14D),
            fmt::format("Connected: {}", boolText(FirebaseSDK::Instance().lastFirebaseConnectionStatus)));
    }
}

// The small controls.

Template DebugMenu::Recipe() {
    return {"devtools/debug_menu", [](Object& root) { Wire(root); }};
}

DebugMenu& DebugMenu::Wire(Object& root) {
    auto& menu = root.Add<DebugMenu>();
    // Loading the active scene by its own name starts it afresh.
    root.Find<Button>("Reset").onClick.Subscribe(&menu,
                                                 [] { Scenes::Instance().Load(Scenes::Instance().ActiveName()); });
    return menu;
}

void TimeScaleSlider::OnCreate() {
    slider = Self().GetComponent<Slider>();
    // Without a Slider on the same object the component does nothing, here and in OnStart.
    if (slider) slider->onChanged.Subscribe(this, [](float value) { Time::SetScale(value); });
}

void TimeScaleSlider::OnStart() {
    // The handle starts at the scale now in force, which may have been changed before this scene
    // was opened.
    if (slider) slider->value = Time::Scale();
}

void ForceCrashButton::OnCreate() {
    // std::abort ends the process at once with SIGABRT: no destructors run and no exception can be
    // caught on the way, so it acts like a real crash.
    if (const Ref<Button> button = Self().GetComponent<Button>()) button->onClick.Subscribe(this, [] { std::abort(); });
}

}  // namespace game::devtools
