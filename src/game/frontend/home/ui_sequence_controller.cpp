/*
 * Keeps the home scene's panels as a stack and carries the player's place over from one visit to
 * the next. ChangeTo pushes the current step and Back pops it, and both go through Enter, which
 * swaps the panels and tells the top bar the new state. OnDisable leaves the panel's name with
 * VadedNetworkManager. The next OnStart reads it to rebuild the stack, and then explains why the
 * player is back.
 */
#include "game/frontend/home/ui_sequence_controller.h"

#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/foundation/unicode.h"
#include "game/frontend/home/ui_shared_component_controller.h"
#include "game/frontend/rooms/multiplayer_panel_controller.h"
#include "game/kit/home_hooks.h"
#include "game/kit/notification_controller.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/application.h"

namespace game::frontend {
namespace {

void TellWhyHome(BackToHomeReason reason) {
    switch (reason) {
        case BackToHomeReason::NONE:
        case BackToHomeReason::QUIT_GAME:
            return;
        case BackToHomeReason::UNKNOW:
            NotificationController::Instance()->ShowDisconnectedNotification();
            CoreAnalytic::LogEvent("game_dissconnect",
                                   {{"internet_status", EnumName(Application::Instance().reachability)}});
            return;
        case BackToHomeReason::NOT_ENOUGH_STAMINA:
            return PopUpPanelsController::Instance()->ActiveEnergyPanel(EnergyPanelState::NotEnoughEnergy);
        case BackToHomeReason::CANT_CONNECT_TO_ROOM:
            return NotificationController::Instance()->ShowNotice("This room have already playing!");
        // The room is about to be tried again.
        case BackToHomeReason::STUCK_BLUE_SCREEN:
            return NotificationController::Instance()->ShowLoading();
    }
}

}  // namespace

void UISequenceController::OnCreate() {
    FastSingleton::OnCreate();
    HomeHooks& hooks = HomeHooks::Instance();
    hooks.showHomePanel = [](bool show) {
        // The hooks capture nothing and look the instance up when called, because they may be
        // called when the scene, or its main panel, is not there.
        if (const auto sequence = Instance(); sequence && sequence->mainPanel) sequence->mainPanel->SetActive(show);
    };
    hooks.back = [] {
        if (const auto sequence = Instance()) sequence->Back();
    };
    hooks.currentPanel = []() -> std::optional<std::string> {
        const auto sequence = Instance();
        if (!sequence || !sequence->CurrentPanel()) return std::nullopt;
        return sequence->CurrentPanel()->name;
    };
}

void UISequenceController::OnStart() {
    // A time scale set during a game would otherwise still hold here.
    Time::SetScale(1);
    if (FirebaseSDK::Exists()) FirebaseSDK::Instance().RefreshConnection();
    CurrentRoomDataHolder::Instance().ClearRoomData();
    const auto manager = VadedNetworkManager::Instance();
    manager->BotDatas.clear();

    // Enter and not ChangeTo, so nothing lies under the home panel and Back has nowhere to go from
    // it. It must come before the restore, which stacks its panels on top.
    Enter({mainPanel, UIState::Home});
    RestoreLastPanel(ToLower(manager->lastPanel));
    // The reason is reset as it is read, so it is told once and not again on the next arrival.
    TellWhyHome(std::exchange(manager->backToHomeReason, BackToHomeReason::NONE));
}

void UISequenceController::OnDisable() {
    const auto manager = VadedNetworkManager::Instance();
    // The manager may already be gone when the scene is torn down, and there is no panel if the
    // scene never started.
    if (manager && current.panel) manager->lastPanel = current.panel->name;
}

void UISequenceController::RestoreLastPanel(const std::string& lastPanel) {
    const bool wasCreating = lastPanel.find("createroom") != std::string::npos;
    if (!wasCreating && lastPanel.find("multiplayer") == std::string::npos) return;
    // Rebuilds the path and not just the last panel. For a name such as "CreateRoomPanel" the
    // stack becomes home, then multiplayer, with the creation panel on show, so Back leads through
    // the room list to home.
    ChangeTo(*multiPlayerPanel, UIState::Multiplayer);
    if (wasCreating) return ChangeTo(*createRoomPanel, UIState::NONE);
    // The first list may still have the room that the player has just left.
    Invoke(1, MultiplayerPanelController::RefreshRoomList);
}

void UISequenceController::ChangeTo(Object& panel, UIState state) {
    // Has to come first, since Enter overwrites the current step.
    previousPanels.push_back(current);
    Enter({panel, state});
}

void UISequenceController::Back() {
    if (previousPanels.empty() || NotificationController::Instance()->IsActive()) return;
    // Copied, because pop_back destroys the element. Enter then shows it without pushing the panel
    // being left, which would make Back go to and fro between two panels.
    const Step previous = previousPanels.back();
    previousPanels.pop_back();
    Enter(previous);
}

void UISequenceController::Enter(const Step& step) {
    // The very first call has no panel to hide.
    if (current.panel) current.panel->Hide();
    current = step;
    current.panel->Show();
    UISharedComponentController::Instance()->SwitchStateTo(current.state);
}

// A derived panel that overrides OnStart has to call this one too, or its back button stays unset
// and does nothing.
void BaseMainMenuUIController::OnStart() {
    backButton = Self().Find<Button>("Back");
    backButton->onClick.Subscribe(this, [] { UISequenceController::Instance()->Back(); });
}

}  // namespace game::frontend
