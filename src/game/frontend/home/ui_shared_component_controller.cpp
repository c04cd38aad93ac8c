/*
 * Fills the top bar with the player's name, avatar, crowns and counters, and shows the part of it
 * that suits the current panel. UISequenceController calls SwitchStateTo at each change of panel,
 * and the state is passed on to SocialEntries for its own group. UpdateUserInfo copies the
 * player's record into the bar, at the start and whenever the avatar or the profile is announced
 * as changed. Wire must have filled the references before either runs.
 */
#include "game/frontend/home/ui_shared_component_controller.h"

#include "game/core/match/scene_name.h"
#include "game/core/players/avatar_emotions_config.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/local/core_data.h"
#include "game/data/names/name_service_controller.h"
#include "game/frontend/account/provider_adapters.h"
#include "game/frontend/home/online_gate.h"
#include "game/frontend/home/social_entries.h"
#include "game/kit/home_hooks.h"
#include "game/meta/currency/currency_panel.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "platform/engine/scenes.h"
#include "platform/ui/input.h"

namespace game::frontend {
namespace {

void OpenEnergyPanel() {
    const bool isFull = StaminaConfigDataHolder::Instance().IsFull();
    PopUpPanelsController::Instance()->ActiveEnergyPanel(isFull ? EnergyPanelState::MaxEnergy
                                                                : EnergyPanelState::Energy);
    CoreAnalytic::LogEvent("stamina_click");
}

// A new record is named once, and that counts as the first rename. A player who signed in keeps the name that their
// account gave them, which is the name that they typed for it; a guest, who typed none, is given a random one.
void NameNewPlayer() {
    const FirebasePlayer& player = FirebasePlayer::Instance();
    // A count other than 0 means that the record has been named before. A record that is not
    // loaded is left alone, as its count cannot be known yet.
    if (!player.IsLoaded() || player.playerData->renameTimeCount != 0) return;
    auto& authentication = AuthenticationManager::Instance();
    // A guest counts as having no name, even if a display name is set, and so gets a random one
    // below.
    const std::string own = authentication.IsGuest() ? "" : player.DisplayName();
    const std::string name =
        own.empty() ? NameServiceController::Instance().GetRandomName() : ProviderAdapter::AsDisplayName(own);
    // Nothing is sent when the name is already right, as for an account name that AsDisplayName
    // leaves unchanged.
    if (name != player.DisplayName()) authentication.UpdateUserProfile(name, true);
    // Counted even when the name did not change, because the count is what keeps this from running
    // again at the next start.
    AddTimeRenameCount();
}

}  // namespace

void UISharedComponentController::Wire(Object& bar) {
    auto& shared = bar.Add<UISharedComponentController>();
    shared.nameAvaObject = bar.Find("Profile");
    shared.nameTxt = bar.Find<Text>("Profile/Plate/Name");
    shared.avatarImg = bar.Find<Image>("Profile/Frame/Avatar");
    shared.crownTxt = bar.Find<Text>("Profile/Crowns/Count");
    // The plate that holds the name is itself the rename button.
    shared.editNameButton = bar.Find<Button>("Profile/Plate");
    shared.coinHolder = bar.Find("Items/Coins");
    shared.energyButton = bar.Find<Button>("Items/Energy");
    shared.settingButton = bar.Find<Button>("Items/Settings");

    // The counters belong to a component of their own on the same object, so this class sets no
    // coin or energy numbers.
    auto& counters = bar.Add<CurrencyPanel>();
    counters.coinTxt = bar.Find<Text>("Items/Coins/Counter/Label");
    counters.staminaTxt = bar.Find<Text>("Items/Energy/Counter/Label");
}

void UISharedComponentController::OnCreate() {
    FastSingleton::OnCreate();
    HomeHooks::Instance().showSkinShopBar = [](bool show) {
        // Leaving the skin shop brings back the home items, whatever was shown before it.
        if (const auto bar = Instance()) bar->SwitchStateTo(show ? UIState::SkinShop : UIState::Home);
    };
}

void UISharedComponentController::OnStart() {
    energyButton->onClick.Subscribe(this, OpenEnergyPanel);
    editNameButton->onClick.Subscribe(this, &UISharedComponentController::OpenRename);
    settingButton->onClick.Subscribe(this, &UISharedComponentController::OpenSettings);

    // Whenever the records are replaced, the avatar is announced.
    FirebasePlayer::Instance().OnAvatarChange.Subscribe(this, &UISharedComponentController::UpdateUserInfo);
    AuthenticationManager::Instance().OnProfileUpdated.Subscribe(this, &UISharedComponentController::UpdateUserInfo);
    // Comes after the subscriptions, so a profile update that it causes reaches the bar. The
    // direct call below covers the case in which nothing was renamed.
    NameNewPlayer();
    UpdateUserInfo();
}

void UISharedComponentController::OnUpdate() {
    const Input& input = Input::Instance();
    // Shortcuts for debug builds of the global data: with T held, O signs out and R opens the
    // popup for a new name.
    if (!CoreData::Instance().globalData.isDebug || !input.KeyHeld(Key::T)) return;
    if (input.KeyDown(Key::O)) AuthenticationManager::Instance().SignOut(false);
    if (!input.KeyDown(Key::R)) return;
    if (!createNamePopup) createNamePopup = CreateNamePopup::Create();
    createNamePopup->Show();
}

void UISharedComponentController::SwitchStateTo(UIState state) const {
    using enum UIState;
    // Home shows all four items and Training the energy alone. Outfit, SkinShop and Multiplayer
    // show the coins alone, and Shop, Friends and NONE show none of the four.
    nameAvaObject->SetActive(state == Home);
    settingButton->SetActive(state == Home);
    energyButton->SetActive(state == Home || state == Training);
    coinHolder->SetActive(state == Home || state == Outfit || state == SkinShop || state == Multiplayer);
    // The social entries are a separate singleton that may not exist when the state changes.
    if (const auto social = SocialEntries::Instance()) social->SwitchStateTo(state);
}

void UISharedComponentController::UpdateUserInfo() const {
    const FirebasePlayer& player = FirebasePlayer::Instance();
    nameTxt->text = player.DisplayName();
    avatarImg->sprite = AvatarEmotionsConfig::Instance().GetAvatarByID(player.GetAvatarID());
    crownTxt->text = std::to_string(player.playerData->playerProgressData.crown);
}

void UISharedComponentController::OpenSettings() {
    // Disabled until the load ends, so that quick taps cannot open the settings twice. The result
    // is not looked at, so the button also comes back after a failed load.
    settingButton->interactable = false;
    CoreAnalytic::LogEvent("setting_click");
    Scenes::Instance().Load(SceneName::SETTING, LoadMode::Additive).Then(this, [this](bool) {
        settingButton->interactable = true;
    });
}

void UISharedComponentController::OpenRename() {
    CoreAnalytic::LogEvent("setting_name_click");
    // The check has already told the player what is wrong, so there is nothing to add here.
    if (!RequireNetwork()) return;
    if (!renamePopup) renamePopup = RenamePopup::Create();
    // The popup is kept and used again, so its field is filled at each opening. Otherwise it would
    // still hold what was typed the last time.
    renamePopup->nameInputField->text = FirebasePlayer::Instance().DisplayName();
    renamePopup->Show();
}

}  // namespace game::frontend
