/*
 * Fills a grid with buttons for the catalogue's items and lets the player try on, wear or buy
 * them. A tap sets up the one purchase area for that button, then records the item in
 * TemporaryCostumeData, the shared state that also picks the highlighted button when the grid is
 * rebuilt. Buying comes back through the button's own list of steps, which the purchase area runs
 * and which leads to UnlockStep. SetData has to come before a tap, since it hands the button its
 * item and panel.
 */
#include "game/meta/shop/outfit_screen_controller.h"

#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/records/temporary_costume_data.h"
#include "game/kit/home_hooks.h"
#include "game/kit/notification_controller.h"
#include "game/meta/shop/shop_pictures.h"

namespace game::meta {
namespace {

// Compared with the item id in GenerateShopItemUI: the row stays in the list but gets no button.
constexpr char kUnsold[] = "CHARACTER_BUNNY";

FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

TemporaryCostumeData& TryOn() {
    return TemporaryCostumeData::Instance();
}

Template GridButton() {
    return {"shop/outfit_button", [](Object& root) {
                auto& button = root.Add<OutfitButtonController>();
                button.selectedIndicator = root.Find("Selected");
                button.mask = root.Find("Lock");
                button.priceTag = root.Find("Price");
                button.priceTagText = root.Find<Text>("Price/Label");
                button.videoTag = root.Find("Video");
            }};
}

}  // namespace

// A grid button.

void OutfitButtonController::SetData(const ItemData& item, bool selected, OutfitScreenController& panel) {
    outfitScreenController = &panel;
    itemData = item;
    Self().name = item.id;
    Self().Find<Image>("Icon").sprite = OutfitPicture(item.name);
    const bool owned = Player().IsUnlock(item);
    mask->SetActive(!owned && item.name != "none");
    // Both tags go off first, because a price type other than COIN or VIDEO turns neither back on.
    priceTag->Hide();
    videoTag->Hide();
    if (!owned) {
        if (item.GetPriceType() == PriceType::COIN) {
            priceTag->Show();
            priceTagText->text = fmt::format("{}", item.price);
        } else if (item.GetPriceType() == PriceType::VIDEO) {
            videoTag->Show();
        }
    }
    onButtonClick.Subscribe(this, [this] { OnClick(); });
    // A preselected item is already the one in TemporaryCostumeData, so OnClick sets up the
    // purchase area and the unlock step, then returns before it logs a click or selects again.
    if (selected) {
        ManualActive();
        OnClick();
    } else {
        ManualDeactivate();
    }
}

void OutfitButtonController::ManualActive() {
    BaseButtonController::ManualActive();
    if (outfitScreenController) outfitScreenController->purchase.SetUpPriceButton(itemData, this, onUnlockButtonClick);
}

// The area is set to the price first, and an owned item then replaces that with the owned marker.
// An owned item is also passed to SelectItem, while an unowned one goes to the try-on data alone.
// An item already being tried on leaves early, so the event, the change notice and the toggle
// belong to a real change of item.
void OutfitButtonController::OnClick() {
    // ManualActive may have offered the list while it was still empty. The purchase area shares
    // the list and reads it on a tap, so a step added now still runs.
    HoldUnlockStepOnce([this] { UnlockStep(); });
    OutfitScreenController& panel = *outfitScreenController;
    panel.purchase.SetUpPriceButton(itemData, this, onUnlockButtonClick);
    if (Player().IsUnlock(itemData)) {
        panel.purchase.ActivePricingStatus(PricingStatus::OwnedState, itemData.id, this, onUnlockButtonClick,
                                           itemData.price, itemData.GetPriceType());
        if (TryOn().IsSelectingItem(itemData.id)) return;
        CoreAnalytic::LogEvent("outfit_click_item", {{"id", itemData.id}, {"name", itemData.name}});
        Player().SelectItem(itemData);
        TryOn().Select(itemData);
    } else {
        if (TryOn().IsSelectingItem(itemData.id)) return;
        CoreAnalytic::LogEvent("outfit_click_item", {{"id", itemData.id}, {"name", itemData.name}});
        panel.TryOutFit(itemData);
    }
    panel.onTemporaryCostumeChange();
    if (!isSelected) ToggleButton();
}

// Runs from the purchase area's button, not from the grid button. A missing network logs a failure
// after the request; a refusal by TryUnlockAndSelect returns with the lock and the tags as they
// were.
void OutfitButtonController::UnlockStep() {
    OutfitScreenController::LogPurchase(OutFitPurchaseEventState::Request, itemData);
    if (!FirebaseSDK::Instance().CheckNetworkConnection()) {
        NotificationController::Instance()->ShowNetworkNotification();
        return OutfitScreenController::LogPurchase(OutFitPurchaseEventState::Fail, itemData);
    }
    if (!Player().TryUnlockAndSelect(itemData)) return;
    mask->Hide();
    outfitScreenController->purchase.ActivePricingStatus(PricingStatus::OwnedState, itemData.id, this,
                                                         onUnlockButtonClick, itemData.price, itemData.GetPriceType());
    priceTag->Hide();
    videoTag->Hide();
    OutfitScreenController::LogPurchase(OutFitPurchaseEventState::Success, itemData);
    if (TryOn().IsSelectingItem(itemData.id)) return;
    TryOn().Select(itemData);
    outfitScreenController->onTemporaryCostumeChange();
    if (!isSelected) ToggleButton();
}

// The panel.

OutfitScreenController& OutfitScreenController::Wire(Object& panel) {
    auto& outfits = panel.Add<OutfitScreenController>();
    outfits.backButton = panel.Find<Button>("Back");
    // The order must follow OutfitScreenState, whose values are cast to indexes into both tab
    // arrays.
    const char* tabs[] = {"Character", "Upper", "Lower", "Accessory"};
    for (int tab = 0; tab < 4; ++tab) {
        outfits.tabButtons[tab] = panel.Find<Button>(fmt::format("Tabs/{}/Plain", tabs[tab]));
        outfits.tabButtonsActive[tab] = panel.Find(fmt::format("Tabs/{}/Active", tabs[tab]));
    }
    outfits.purchase = PurchaseArea::Of(panel.Find("Purchase"));
    outfits.scrollContentTransform = panel.Find("Tray/Grid/Content");
    return outfits;
}

void OutfitScreenController::OnStart() {
    backButton->onClick.Subscribe(this, [] { HomeHooks::Instance().back(); });
    tabButtons[0]->onClick.Subscribe(this, [this] {
        if (shopData) listCurrShopData = shopData->shopCharacters;
        OnButtonClick(OutfitScreenState::CharacterState);
    });
    // The outfit parts are kept in the catalogue, and no tab sells them yet.
    for (int tab = 1; tab < 4; ++tab) tabButtons[tab]->Self().Hide();
}

void OutfitScreenController::OnEnable() {
    shopData = RemoteConfigSDK::Parse<ShopData>(&RemoteConfigData::shop_data);
    listCurrShopData = shopData->shopCharacters;
    OnButtonClick(OutfitScreenState::CharacterState);
}

// Puts the tab marks back and leaves the grid alone, since OnEnable builds it anew from a freshly
// parsed catalogue.
void OutfitScreenController::OnDisable() {
    ShowTab(_currentState, false);
    ShowTab(OutfitScreenState::CharacterState, true);
    _currentState = OutfitScreenState::CharacterState;
}

void OutfitScreenController::ShowTab(OutfitScreenState state, bool on) {
    const int tab = static_cast<int>(state);
    // The plain button comes back for the first tab alone, so the tabs hidden in OnStart do not
    // reappear when one is left.
    tabButtons[tab]->Self().SetActive(!on && tab == 0);
    tabButtonsActive[tab]->SetActive(on);
}

void OutfitScreenController::SwitchToState(OutfitScreenState state) {
    ShowTab(_currentState, false);
    _currentState = state;
    ShowTab(state, true);
}

void OutfitScreenController::OnButtonClick(OutfitScreenState state) {
    const int tab = static_cast<int>(state);
    // Checked before anything changes, because the number indexes arrays of four: a state of 4
    // throws and the current tab stays.
    if (tab < 0 || tab >= 4) throw std::invalid_argument("state");
    SwitchToState(state);
    GenerateShopItemUI();
}

void OutfitScreenController::GenerateShopItemUI() {
    // Walked from the last child down, so that removing one cannot shift an index still to be
    // visited.
    for (int child = scrollContentTransform->ChildCount() - 1; child >= 0; --child) {
        scrollContentTransform->Child(child).Destroy();
    }
    selectedBtn = nullptr;
    for (const ItemData& item : listCurrShopData) {
        if (item.id == kUnsold) continue;
        auto& button = Instantiate(GridButton(), {.parent = *scrollContentTransform}).Require<OutfitButtonController>();
        const bool selected = TryOn().IsSelectingItem(item.id);
        if (selected) selectedBtn = button;
        button.SetData(item, selected, *this);
        // Subscribed after SetData, so the selection made while the grid is being filled does not
        // reach OnChangeSelectedButton; selectedBtn was set by hand above.
        button.onButtonSelected.Subscribe(this, [this](kit::BaseButtonController& chosen) {
            OnChangeSelectedButton(static_cast<OutfitButtonController&>(chosen));
        });
    }
}

void OutfitScreenController::OnChangeSelectedButton(OutfitButtonController& button) {
    if (selectedBtn.Get() == &button) return;
    if (selectedBtn && selectedBtn->isSelected) selectedBtn->ManualDeactivate();
    selectedBtn = button;
}

void OutfitScreenController::TryOutFit(const ItemData& item) const {
    Log::Info("Try character");
    TryOn().Select(item);
}

void OutfitScreenController::LogPurchase(OutFitPurchaseEventState state, const ItemData& item) {
    // Indexed by the state, so the order has to stay request, success, failure as in the enum.
    const char* names[] = {"outfit_purchase_request", "outfit_purchase_request_success",
                           "outfit_purchase_request_failed"};
    EventParameters parameters{{"id", item.id}, {"name", item.name}};
    if (item.GetItemType() == ItemType::CHARACTER) {
        parameters.emplace_back("type", item.priceType);
        parameters.emplace_back("price", item.price);
    }
    CoreAnalytic::LogEvent(names[static_cast<int>(state)], parameters);
}

}  // namespace game::meta
