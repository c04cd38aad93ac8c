/*
 * Owns the three shop panels and decides which is opened. Requests come from direct calls and from
 * the player's own events for too few coins or diamonds; each goes through Open, which remembers
 * the panel as the current one, and then through Init with the amount or state. The video notice
 * is remembered in the same way, which lets the back key close the notice before the panel under
 * it.
 */
#include "game/meta/currency/pop_up_panels_controller.h"

#include "game/data/account/firebase_player.h"
#include "game/kit/notification_controller.h"
#include "game/meta/currency/currency_effect_manager.h"
#include "game/meta/stamina/stamina_config_data_holder.h"

namespace game::meta {

Template PopUpPanelsController::Recipe() {
    return {"economy/panels", [](Object& root) {
                auto& panels = root.Add<PopUpPanelsController>();
                panels.notEnoughEnergyPanel = root.Find("EnergyPanel").Add<OutOfEnergyPanelController>();
                panels.notEnoughMoneyPanel = root.Find("MoneyPanel").Add<OutOfMoneyPanelController>();
                panels.notEnoughDiamondPanel = root.Find("DiamondPanel").Add<OutOfDiamondPanelController>();
                // The effect manager is created under the same root, so the flying icons come with
                // the panels that start them.
                Instantiate(CurrencyEffectManager::Recipe(), {.parent = root});
            }};
}

void PopUpPanelsController::OnStart() {
    FirebasePlayer& player = FirebasePlayer::Instance();
    player.OnStaminaChange.Subscribe(this, &PopUpPanelsController::FollowStamina);
    // These events carry the missing amount straight into the panel's Init.
    player.onNotEnoughCoin.Subscribe(this, &PopUpPanelsController::ActiveMoneyPanel);
    player.onNotEnoughDiamon.Subscribe(this, &PopUpPanelsController::ActiveDiamondPanel);

    // Each panel takes the back key itself, but a notice would swallow it.
    auto& back = Self().Require<BackHandler>();
    // Only while this holds does the handler here claim the key; otherwise it stays with the open
    // panel.
    back.when = [this] { return IsNoticeOnTop(); };
    back.onBack.Subscribe(this, [] { NotificationController::Instance()->Hide(); });
}

void PopUpPanelsController::ActiveEnergyPanel(EnergyPanelState title) {
    Open(*notEnoughEnergyPanel);
    notEnoughEnergyPanel->Init(title);
}

void PopUpPanelsController::ActiveMoneyPanel(int moneyNeeded) {
    Open(*notEnoughMoneyPanel);
    notEnoughMoneyPanel->Init(moneyNeeded);
}

void PopUpPanelsController::ActiveDiamondPanel(int diamondNeeded) {
    Open(*notEnoughDiamondPanel);
    notEnoughDiamondPanel->Init(diamondNeeded);
}

void PopUpPanelsController::ActiveVideoUnavailablePanel(std::string somethingWrong) {
    // Recorded without going through Open, as the notice is not one of the three panels. The panel
    // below stays open, and IsNoticeOnTop relies on this entry.
    currentActivePanel = NotificationController::Instance();
    NotificationController::Instance()
        ->Initialize()
        .WithCharacter(PopupCharacterType::SAD)
        .WithNotificationTitle()
        .SetText(std::move(somethingWrong))
        .WithSingularButton("Ok")
        .WithoutExitButton()
        .Show();
}

// Counts the three shop panels but not the notice. The panels ask this when they are disabled, to
// learn whether the popup zone is still needed.
bool PopUpPanelsController::AnyPopUpActive() const {
    const std::array<Ref<Component>, 3> panels{notEnoughEnergyPanel, notEnoughMoneyPanel, notEnoughDiamondPanel};
    return std::ranges::any_of(panels, [](const auto& panel) { return panel && panel->Self().IsActive(); });
}

void PopUpPanelsController::Open(Component& panel) {
    currentActivePanel = panel;
    panel.Show();
}

// Refreshes an energy panel that is open and never opens one. After any change the title is plain
// "Energy", even if the panel was opened as "Not Enough Energy".
void PopUpPanelsController::FollowStamina() const {
    if (!notEnoughEnergyPanel->Self().IsActive()) return;
    const bool isFull = StaminaConfigDataHolder::Instance().IsFull();
    notEnoughEnergyPanel->Init(isFull ? EnergyPanelState::MaxEnergy : EnergyPanelState::Energy);
}

bool PopUpPanelsController::IsNoticeOnTop() const {
    // Null when one of the shop panels was opened last, so the back key then passes to that panel.
    const auto notice = currentActivePanel.As<NotificationController>();
    return notice && notice->IsActive() && AnyPopUpActive();
}

}  // namespace game::meta
