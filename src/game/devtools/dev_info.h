// The developer menu and the small controls that a developer may put in a scene. None of it sends anything over the
// game network.
#pragma once

#include "game/data/local/global_data.h"
#include "game/kit/popup_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game::frontend {
class CreditFetcher;
}

namespace game::devtools {

class RemoteConfigDev;

// Opens the popups that are made by name, at the top of the active scene.
struct PopupHelper {
    // "DevInfo" is the one there is. False, with nothing made, for another name or when no scene is loaded.
    static bool ShowPopUp(std::string_view name);
};

// The settings screen's ways in: its credits show a copy of the menu that is only ever hidden, and its developer
// button, there only on a device in debug mode, opens the menu as a popup.
void OfferDeveloperMenu(frontend::CreditFetcher& credits, Button& developerButton);
// The settings scene, with the developer's menu offered behind its credits and on its button.
Template SettingsWithDeveloperMenu(Template settings);

// Reached through the credits' access code, or, on a device with the debug flag, from the settings and the cheat panel.
class DevInfo : public kit::PopupUI<DevInfo> {
public:
    static constexpr std::string_view kResourcePath = "Popup/DevInfo";
    static Template Recipe();

    Ref<Object> container;
    Ref<RemoteConfigDev> remoteConfigDev;

    Ref<Button> logViewerButton, resetGameButton, resetLocalDataButton, debugModetButton, chooseGameButton,
        add500DiamonButton, add500CoinButton, add100StaminaButton, resetStaminaButton, showRemoteConfigSettingButton,
        showFPSButton, showPingButton, closeButton;
    Ref<Text> debugModeText, chooseGameModeText, logViewerText, showFpsText, showPingText;
    Ref<Text> nofiticationText;

    // One for each outside service, in the order of Service.
    struct ServiceRow {
        Ref<Text> value;
        Ref<Button> copy;
    };
    enum class Service { CloudBackend, SocialNetwork, AdMediation, Attribution };
    std::array<ServiceRow, 4> serviceRows;

    Ref<Button> showNetworkConnectionButton, showNotEnoughCoinButton, showNotEnoughStaminaButton, showLoadingButton;
    Ref<Button> clearPlayerPrefsButton;
    Ref<Button> autoTestButton, testScenesButton;
    Ref<Object> testScenesPanel;

    GlobalData* globalData = nullptr;

    void OnButtonResetGameClick();
    void OnButtonClearPlayerPrefsClick();
    void OnButtonClearLocalDataGameClick();
    void OnButtonDebugModeClick();
    void OnButtonChooseGameClick();
    void OnButtonLogViewerToolClick();
    void OnButtonShowFPSClick();
    void OnButtonShowPingClick();
    void OnButtonShowRemoteConfigSettingClick();
    void OnButtonAdd500CoinClick();
    void OnButtonAdd500DiamonClick();
    void OnButtonAdd100StaminaClick();
    void OnButtonResetStaminaClick();
    void OnButtonShowLoadingClick();
    void OnButtonShowNotEnoughStaminaClick();
    void OnButtonShowNotEnoughCoinClick();
    void OnButtonShowNetworkConnectionClick();
    void OnButtonCloseClick();
    void OnButtonAutoTestClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ButtonRegisterEvent();
    void UpdateStringButtonOnOff(Text& label, bool flag, std::string_view labelOn, std::string_view labelOff,
                                 std::string_view statusOn, std::string_view statusOff);
    void UpdateDebugState();
    void UpdateChooseGameState();
    void UpdateLogViewer();
    void UpdateShowFps();
    void UpdateShowPing();
    void UpdateAutoTest();
    void SetOnlineKeyValue(Service service, std::string_view serviceLabel);
    void FillTestScenes();
    // Runs `grant` and shows `done` when there is a network; else the network notice, and nothing changes.
    void WithNetwork(const std::function<void()>& grant, std::string done);
};

// An optional panel of grants for a scene. Every grant needs a network.
class Cheat : public Component {
public:
    static Template Recipe();
    // For an object made from "devtools/cheat".
    static Cheat& Wire(Object& root);

    Ref<Button> add500CoinBtn, add500DiamonBtn, add100StaminaBtn, minus10StaminaBtn, showBtn, hideBtn, resetDailyBtn,
        deleteUserbtn, showDevInfoBtn;
    Ref<Object> cheatPanel;

    void Add500Coin();
    void Add500Diamond();
    void Add100Stamina();
    void MinusStamina(int amount);

protected:
    void OnCreate() override;
};

// Lines of text over every scene: the connection, the ping, the frame rate and the time scale. One lives for the
// whole process.
class GameStatus : public Component {
public:
    static Template Recipe();
    static Ref<GameStatus>& Instance();

    bool isShowGameStatus = true;
    bool showClientServerConnectionStatus = false;
    bool showPing = false;
    bool isShowFPS = false;
    bool isShowTimeScale = false;
    bool isShowConnectedStatus = false;
    float fontSize = 40;
    Color pingColor = Color::Hex(0x7FE3FF);
    Color fpsColor = Color::Hex(0x9DFF7F);
    float deltaTime = 0;
    float timeCounter = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    Text& Line(int slot);

    Ref<Object> lines;
};

// A "Reset" button at the top-left corner that loads the active scene again.
class DebugMenu : public Component {
public:
    static Template Recipe();
    // For an object made from "devtools/debug_menu".
    static DebugMenu& Wire(Object& root);
};

// The slider of its own object sets the game's time scale.
class TimeScaleSlider : public Component {
public:
    Ref<Slider> slider;

protected:
    void OnCreate() override;
    void OnStart() override;
};

// Its object's button ends the process at once.
class ForceCrashButton : public Component {
protected:
    void OnCreate() override;
};

// Developer flags that nothing reads.
struct AdminConfig {
    bool EnableRemoteSync = true;
    bool IsContentTool = false;
    bool IsAdmin = false;
    bool isDebug = false;
    bool IsAutoPlay = false;
    bool IsEnableLogViewer = false;
    bool IShowFPS = false;
};

}  // namespace game::devtools
