/*
 * Fills the shop screen with avatar or emote buttons and turns taps on them into previews,
 * purchases and changes to the player's profile. Opening a tab goes through SwitchToState, which
 * closes the old tab, opens the new one and rebuilds the grid from listCurrShopData, so that list
 * must be set beforehand. A tapped button reports to the screen through HandOff, which keeps one
 * button selected, and points the shared purchase area at its own item. Avatar choices are stored
 * at once, while edits to the emote row live in temporaryEmotionList until StoreEmotes writes them
 * on leaving the tab or the screen.
 */
#include "game/meta/shop/avatar_shop_controller.h"

#include "game/core/match/scene_name.h"
#include "game/core/players/avatar_emotions_config.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/kit/home_hooks.h"
#include "game/kit/notification_controller.h"
#include "platform/engine/scenes.h"

namespace game::meta {
namespace {

FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

bool IsGuest() {
    return AuthenticationManager::Instance().IsGuest();
}

// An item named "none" counts as owned whatever the unlock record says, so its button never shows
// the lock and a tap takes the owned path.
bool Owns(const ItemData& item) {
    return Player().IsUnlock(item) || item.name == "none";
}

void ShowHomePanel(bool show) {
    HomeHooks::Instance().showHomePanel(show);
}

// A template because the avatar and emote buttons are separate types; both layouts must have
// children named "Selected" and "Lock".
template <class T>
void WireButton(Object& root, T& button) {
    button.selectedIndicator = root.Find("Selected");
    button.mask = root.Find("Lock");
}

Template AvatarButton() {
    return {"shop/avatar_button", [](Object& root) {
                auto& button = root.Add<AvatarShopButtonController>();
                WireButton(root, button);
                button.selectedMask = root.Find("Equipped");
            }};
}

Template EmoteButton() {
    return {"shop/emote_button", [](Object& root) {
                auto& button = root.Add<EmoShopButtonController>();
                WireButton(root, button);
                button.badge = root.Find("Badge");
                // Same object as the badge, so hiding the badge hides its number too.
                button.numberingText = root.Find<Text>("Badge");
            }};
}

}  // namespace

// Avatar buttons.

void AvatarShopButtonController::SetData(std::string picture, const ItemData& item, bool selected,
                                         AvatarShopController& screen) {
    // The screen and the item must be set before ManualActive runs below, since that override
    // passes both to the purchase area.
    avatarEmoShopController = &screen;
    itemData = item;
    Self().name = item.id;
    Self().Find<Image>("Icon").sprite = std::move(picture);
    mask->SetActive(!Owns(item));
    selectedMask->Hide();
    isSelected = selected;
    onButtonClick.Subscribe(this, [this] { OnClick(); });
    if (!selected) return ManualDeactivate();
    ManualActive();
    selectedMask->Show();
    // ManualActive has just set up the price button for this item; this call follows it so that
    // the area ends in the owned state.
    screen.purchase.ActivePricingStatus(PricingStatus::OwnedState, item.id, this, onUnlockButtonClick, item.price,
                                        item.GetPriceType());
    // Building the grid therefore also writes: the avatar that is already selected is saved and
    // selected again each time its button is made.
    Player().SavePlayerAvatarData(item.id);
    Player().SelectItem(item);
}

void AvatarShopButtonController::ManualActive() {
    BaseButtonController::ManualActive();
    // The reference is empty until SetData has run, so a button activated earlier leaves the
    // purchase area alone.
    if (avatarEmoShopController)
        avatarEmoShopController->purchase.SetUpPriceButton(itemData, this, onUnlockButtonClick);
}

void AvatarShopButtonController::ToggleButton() {
    // The base goes first so that isSelected already holds the new state when it is tested; only a
    // button that ends up selected moves the equipped mark.
    BaseButtonController::ToggleButton();
    if (isSelected && avatarEmoShopController) avatarEmoShopController->EquipAvatar();
}

// A selected avatar stays selected: tapping it again changes nothing on screen.
void AvatarShopButtonController::Click() {
    if (!isSelected) ToggleButton();
}

// A locked avatar is only previewed: its picture goes into the frame and its price is shown, but
// nothing is saved. An owned one is saved first, unless the player is a guest, and then selected
// if it was not the last one shown.
void AvatarShopButtonController::OnClick() {
    HoldUnlockStepOnce([this] { UnlockStep(); });
    AvatarShopController& screen = *avatarEmoShopController;
    screen.purchase.SetUpPriceButton(itemData, this, onUnlockButtonClick);
    if (!Owns(itemData)) {
        if (screen.SelectAvatarWithID(itemData.id)) Click();
        return;
    }
    screen.purchase.ActivePricingStatus(PricingStatus::OwnedState, itemData.id, this, onUnlockButtonClick,
                                        itemData.price, itemData.GetPriceType());
    if (IsGuest()) {
        Log::Info("Guess, not save player avatar");
    } else {
        Player().SavePlayerAvatarData(itemData.id);
    }
    // False means this avatar was the last one tapped, so the toggle and SelectItem are skipped on
    // a repeated tap.
    if (!screen.SelectAvatarWithID(itemData.id)) return;
    Click();
    Player().SelectItem(itemData);
}

// Without a network nothing is bought and only the notice appears. After a purchase the lock goes,
// the avatar is saved for players who are not guests, and the equipped mark shows at once. A
// failed purchase falls through to Click, which changes nothing if the button is still selected.
void AvatarShopButtonController::UnlockStep() {
    if (!FirebaseSDK::Instance().CheckNetworkConnection()) {
        return NotificationController::Instance()->ShowNetworkNotification();
    }
    if (Player().TryUnlockAndSelect(itemData)) {
        mask->Hide();
        if (IsGuest()) {
            Log::Info("Guess, not save avatar to database");
        } else {
            Player().SavePlayerAvatarData(itemData.id);
        }
        avatarEmoShopController->purchase.ActivePricingStatus(
            PricingStatus::OwnedState, itemData.id, this, onUnlockButtonClick, itemData.price, itemData.GetPriceType());
        selectedMask->Show();
        if (Player().IsSelected(itemData)) return;
    }
    Click();
}

// Emote buttons.

void EmoShopButtonController::SetData(std::string picture, const ItemData& item, std::optional<int> position,
                                      AvatarShopController& screen) {
    avatarEmoShopController = &screen;
    itemData = item;
    Self().name = item.id;
    Self().Find<Image>("Icon").sprite = std::move(picture);
    // The badge tells the place in the row and is independent of isSelected, which only says
    // whether this button is the highlighted one in the grid.
    ShowPosition(position);
    mask->SetActive(!Owns(item));
    if (isSelected) {
        ManualActive();
    } else {
        ManualDeactivate();
    }
    onButtonClick.Subscribe(this, [this] { OnClick(); });
}

// A preview gets neither a screen nor itemData, so it cannot be tapped or priced; its id is kept
// in emoteId instead, which AddPreview fills.
void EmoShopButtonController::SetDataForPreview(std::string picture) {
    Self().Find<Image>("Icon").sprite = std::move(picture);
    Self().Require<Button>().interactable = false;
    mask->Hide();
    badge->Hide();
}

// Positions count from 0 and are shown from 1: position 0 reads "1" and position 3 reads "4". No
// position hides the badge and leaves the old text in it.
void EmoShopButtonController::ShowPosition(std::optional<int> position) const {
    badge->SetActive(position.has_value());
    if (position) numberingText->text = fmt::format("{}", *position + 1);
}

void EmoShopButtonController::ManualActive() {
    BaseButtonController::ManualActive();
    if (avatarEmoShopController)
        avatarEmoShopController->purchase.SetUpPriceButton(itemData, this, onUnlockButtonClick);
}

// Tapping a locked emote selects it and shows its price, but leaves the row alone. Tapping an
// owned one puts it in the row or, if it is there already, takes it out.
void EmoShopButtonController::OnClick() {
    HoldUnlockStepOnce([this] { UnlockStep(); });
    AvatarShopController& screen = *avatarEmoShopController;
    screen.purchase.SetUpPriceButton(itemData, this, onUnlockButtonClick);
    if (!Owns(itemData)) {
        if (!isSelected) ToggleButton();
        return;
    }
    screen.purchase.ActivePricingStatus(PricingStatus::OwnedState, itemData.id, this, onUnlockButtonClick,
                                        itemData.price, itemData.GetPriceType());
    // Deactivating first makes the toggle start from the unselected state, so a second tap on an
    // owned emote leaves it highlighted while its place in the row changes.
    ManualDeactivate();
    ToggleButton();
    // SelectItem is called only when the emote went in, not when the tap removed it.
    if (screen.AddEmotionIntoEmoList(itemData.id, *this)) Player().SelectItem(itemData);
}

// A purchase puts the emote straight into the row, without another tap. If there is no network or
// the purchase fails, the lock, the row and the purchase area stay as they were.
void EmoShopButtonController::UnlockStep() {
    if (!FirebaseSDK::Instance().CheckNetworkConnection()) {
        return NotificationController::Instance()->ShowNetworkNotification();
    }
    if (!Player().TryUnlockAndSelect(itemData)) return;
    mask->Hide();
    avatarEmoShopController->AddEmotionIntoEmoList(itemData.id, *this);
    avatarEmoShopController->purchase.ActivePricingStatus(PricingStatus::OwnedState, itemData.id, this,
                                                          onUnlockButtonClick, itemData.price, itemData.GetPriceType());
}

// The screen.

Template AvatarShopController::Scene() {
    return {"shop/avatar_scene", [](Object& root) {
                auto& shop = root.Add<AvatarShopController>();
                shop.avatarImage = root.Find<Image>("AvatarPage/Frame/Avatar");
                shop.avatarShop = root.Find("AvatarPage");
                shop.emotionsShop = root.Find("EmotePage");
                shop.avatarButton = root.Find<Button>("Tabs/Avatars/Plain");
                shop.avatarButtonActive = root.Find("Tabs/Avatars/Active");
                shop.emotionButton = root.Find<Button>("Tabs/Emotes/Plain");
                shop.emotionButtonActive = root.Find("Tabs/Emotes/Active");
                shop.backButton = root.Find<Button>("Back");
                // Of fills the whole area, so clearing the owned marker has to come after it.
                shop.purchase = PurchaseArea::Of(root.Find("Purchase"));
                shop.purchase.owned = nullptr;  // owned avatars and emotes need no marker
                shop.scrollContentTransform = root.Find("Tray/Grid/Content");
                shop.emotionsShopPreviewParent = root.Find("EmotePage/Row");
            }};
}

void AvatarShopController::OnEnable() {
    SetAvatarFromFirebasePlayerData();
    avatarEmoShopData = RemoteConfigSDK::Parse<AvatarEmoShopData>(&RemoteConfigData::ava_emo_shop_data);
    // Must precede OnButtonClick, which builds the grid from this list.
    listCurrShopData = avatarEmoShopData->shopAvatar;
    OnButtonClick(AvatarEmoShopStates::Avatar);
    ShowHomePanel(false);
}

void AvatarShopController::OnStart() {
    backButton->onClick.Subscribe(this, [] { Scenes::Instance().Unload(SceneName::AVATAR_SHOP); });
    avatarButton->onClick.Subscribe(this, [this] {
        listCurrShopData = avatarEmoShopData->shopAvatar;
        OnButtonClick(AvatarEmoShopStates::Avatar);
    });
    emotionButton->onClick.Subscribe(this, [this] {
        listCurrShopData = avatarEmoShopData->shopEmotions;
        OnButtonClick(AvatarEmoShopStates::Emotions);
    });
}

void AvatarShopController::OnDisable() {
    // Puts the emote tab's button back to its plain look. That call does not store the row, hence
    // the separate StoreEmotes below.
    if (_currentState == AvatarEmoShopStates::Emotions) SwitchEmotionTab(false);
    StoreEmotes();
    ShowHomePanel(true);
}

void AvatarShopController::SetAvatarFromFirebasePlayerData() const {
    Log::Info("Set avatar image {}", Player().GetAvatarID());
    avatarImage->sprite = AvatarEmotionsConfig::Instance().GetAvatarByID(Player().GetAvatarID());
}

// Despite its name, _currentUnpurchasedAva holds the last avatar tapped, owned or not. Opening the
// screen does not set it, so the first tap on the avatar already in the frame still returns true.
bool AvatarShopController::SelectAvatarWithID(const std::string& avatarId) {
    if (avatarId == _currentUnpurchasedAva) return false;
    avatarImage->sprite = AvatarEmotionsConfig::Instance().GetAvatarByID(avatarId);
    _currentUnpurchasedAva = avatarId;
    return true;
}

std::vector<std::string> AvatarShopController::PendingEmotes() const {
    std::vector<std::string> ids;
    ids.reserve(temporaryEmotionList.size());
    for (const Ref<EmoShopButtonController>& preview : temporaryEmotionList) ids.push_back(preview->emoteId);
    return ids;
}

// With no previews, the saved list is written back unchanged. This keeps the first opening on the
// avatar tab, before any preview exists, from wiping the player's emotes. It also means that a row
// emptied by hand returns as it was last saved.
void AvatarShopController::StoreEmotes() const {
    std::vector<std::string> ids = PendingEmotes();
    if (ids.empty()) ids = Player().GetEmotionsList();
    Player().SaveListEmotionsData(std::move(ids));
}

// Shows the avatar page whether the tab is being opened or closed; only the tab buttons depend on
// the flag. Opening it stores the emote row, which covers a switch over from the emote tab.
void AvatarShopController::SwitchAvatarTab(bool on) {
    avatarShop->Show();
    emotionsShop->Hide();
    avatarButtonActive->SetActive(on);
    avatarButton->Self().SetActive(!on);
    if (on) StoreEmotes();
}

void AvatarShopController::SwitchEmotionTab(bool on) {
    avatarShop->Hide();
    emotionsShop->Show();
    emotionButtonActive->SetActive(on);
    emotionButton->Self().SetActive(!on);
    if (!on) return;
    // The row is rebuilt from the saved list, so old previews must go first or each emote would
    // appear twice.
    for (const Ref<EmoShopButtonController>& preview : temporaryEmotionList) preview->Self().Destroy();
    temporaryEmotionList.clear();
    for (const std::string& id : Player().GetEmotionsList()) AddPreview(id);
}

void AvatarShopController::Switch(AvatarEmoShopStates state, bool on) {
    switch (state) {
        case AvatarEmoShopStates::Avatar:
            return SwitchAvatarTab(on);
        case AvatarEmoShopStates::Emotions:
            return SwitchEmotionTab(on);
    }
    // Reached only by a value outside the enum, since both states return above.
    throw std::invalid_argument("state");
}

// The order matters. Closing a tab still shows its page, so the new tab has to be opened last to
// be the visible one. _currentState must be set before the grid is built, because it decides which
// kind of button is made.
void AvatarShopController::SwitchToState(AvatarEmoShopStates state) {
    Switch(_currentState, false);
    _currentState = state;
    Switch(state, true);
    GenerateShopItemUI();
}

void AvatarShopController::OnButtonClick(AvatarEmoShopStates state) {
    SwitchToState(state);
}

void AvatarShopController::GenerateShopItemUI() {
    // Counts down so that the remaining indexes stay valid even if a destroyed child leaves the
    // list at once.
    for (int child = scrollContentTransform->ChildCount() - 1; child >= 0; --child) {
        scrollContentTransform->Child(child).Destroy();
    }
    // These pointed at buttons of the grid just destroyed.
    selectedBtn = nullptr;
    preEquipBtn = nullptr;
    const AvatarEmotionsConfig& pictures = AvatarEmotionsConfig::Instance();
    for (const ItemData& item : listCurrShopData) {
        if (_currentState == AvatarEmoShopStates::Avatar) {
            auto& button =
                Instantiate(AvatarButton(), {.parent = *scrollContentTransform}).Require<AvatarShopButtonController>();
            const bool selected = Player().IsSelected(item);
            button.SetData(pictures.GetAvatarByID(item.id), item, selected, *this);
            // Set by hand because onButtonSelected is subscribed only afterwards, so nothing
            // raised during SetData can reach HandOff.
            if (selected) {
                selectedBtn = button;
                preEquipBtn = button;
            }
            button.onButtonSelected.Subscribe(
                this, [this](kit::BaseButtonController& chosen) { HandOff(static_cast<ShopItemButton&>(chosen)); });
        } else {
            auto& button =
                Instantiate(EmoteButton(), {.parent = *scrollContentTransform}).Require<EmoShopButtonController>();
            const std::vector<std::string>& equipped = Player().GetEmotionsList();
            const auto found = std::ranges::find(equipped, item.id);
            // With a saved row of "a", "b", "c", item "b" is found at index 1 and its badge reads
            // "2"; an item outside the row gets no position and no badge.
            const std::optional<int> position =
                found == equipped.end() ? std::nullopt : std::optional(static_cast<int>(found - equipped.begin()));
            button.SetData(pictures.GetEmotionByID(item.id), item, position, *this);
            button.onButtonSelected.Subscribe(
                this, [this](kit::BaseButtonController& chosen) { HandOff(static_cast<ShopItemButton&>(chosen)); });
        }
    }
}

// Keeps at most one grid button selected by deactivating the previous one. The early return
// matters: without it, a button that reports itself twice would be switched off by its own second
// report.
void AvatarShopController::HandOff(ShopItemButton& button) {
    if (selectedBtn.Get() == &button) return;
    if (selectedBtn && selectedBtn->isSelected) selectedBtn->ManualDeactivate();
    selectedBtn = button;
}

// Moves the equipped mark from the previous avatar to the selected one. Each of the two shows it
// only if it is both selected and owned, so previewing a locked avatar gives that one no mark.
// HandOff must have updated selectedBtn by now. An empty reference or an emote button fails the
// cast and is skipped.
void AvatarShopController::EquipAvatar() {
    for (const Ref<ShopItemButton>& each : {Ref<ShopItemButton>(preEquipBtn), selectedBtn}) {
        auto* avatar = dynamic_cast<AvatarShopButtonController*>(each.Get());
        if (avatar) avatar->selectedMask->SetActive(avatar->isSelected && Owns(avatar->itemData));
    }
    preEquipBtn = dynamic_cast<AvatarShopButtonController*>(selectedBtn.Get());
}

// Null when the emote has no button in the current grid, as on the avatar tab, so callers must
// check. Doomed children are skipped because a destroyed button can still be listed beside its
// replacement.
Ref<EmoShopButtonController> AvatarShopController::GridButtonOf(const std::string& emoteId) const {
    for (Object& child : scrollContentTransform->Children()) {
        const Ref<EmoShopButtonController> button = child.GetComponent<EmoShopButtonController>();
        if (button && !child.IsDoomed() && button->itemData.id == emoteId) return button;
    }
    return nullptr;
}

void AvatarShopController::AddPreview(const std::string& emoteId) {
    auto& preview =
        Instantiate(EmoteButton(), {.parent = *emotionsShopPreviewParent}).Require<EmoShopButtonController>();
    preview.emoteId = emoteId;
    preview.SetDataForPreview(AvatarEmotionsConfig::Instance().GetEmotionByID(emoteId));
    // Appended at the end, so the order of this list is the order of the row and of the badge
    // numbers.
    temporaryEmotionList.push_back(preview);
}

// The grid badge is cleared before the entry is erased, because Renumber visits only the emotes
// still in the row and would leave the old number standing. The local reference keeps the preview
// reachable until then. An index outside the row throws std::out_of_range.
void AvatarShopController::RemovePreview(std::size_t index) {
    const Ref<EmoShopButtonController> preview = temporaryEmotionList.at(index);
    if (const auto gridButton = GridButtonOf(preview->emoteId)) gridButton->ShowPosition(std::nullopt);
    preview->Self().Destroy();
    temporaryEmotionList.erase(temporaryEmotionList.begin() + static_cast<std::ptrdiff_t>(index));
    Renumber();
}

bool AvatarShopController::AddEmotionIntoEmoList(const std::string& emoteId, EmoShopButtonController& gridButton) {
    const std::vector<std::string> pending = PendingEmotes();
    if (const auto found = std::ranges::find(pending, emoteId); found != pending.end()) {
        gridButton.ShowPosition(std::nullopt);
        RemovePreview(static_cast<std::size_t>(found - pending.begin()));
        return false;
    }
    // With "a", "b", "c", "d" in the row, adding "e" removes "a", moves the others up to 1, 2 and
    // 3, and gives "e" number 4. Only the edited row changes here; the saved list waits for
    // StoreEmotes.
    if (temporaryEmotionList.size() >= kMostEmotes) RemovePreview(0);
    AddPreview(emoteId);
    Renumber();
    return true;
}

// Run after each change to the row, since removing one emote shifts the number of all that follow
// it. Emotes without a grid button are passed over but still count towards the numbering.
void AvatarShopController::Renumber() const {
    for (std::size_t index = 0; index < temporaryEmotionList.size(); ++index) {
        if (const auto gridButton = GridButtonOf(temporaryEmotionList[index]->emoteId)) {
            gridButton->ShowPosition(static_cast<int>(index));
        }
    }
}

}  // namespace game::meta
