/*
 * Shows the skins of one tab in an unlocked and a locked grid, with the details of the chosen skin
 * beside buttons to equip or buy it. A tap on an item goes through BtnClick and
 * OnChangeSelectedButton to LoadDataItemselected, which stores the row in selectedRow and redraws
 * the details. The purchase handlers work from that row, not from a grid item, because a rebuild
 * destroys the items. Coin and diamond purchases finish at once through AfterPurchase, while a
 * video reports back later and may find the screen gone.
 */
#include "game/meta/shop/shop_skin_controller.h"

#include "game/core/costume/skin_portrait.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/local/core_data.h"
#include "game/data/records/temporary_costume_data.h"
#include "game/kit/home_hooks.h"
#include "game/meta/ads/ads_manager.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "platform/engine/scenes.h"

namespace game::meta {
namespace {

FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

EventParameters Describe(const DataItemShop& row) {
    return {{"id", row.id}, {"name", row.name}};
}

EventParameters Describe(const DataItemShop& row, const char* type) {
    EventParameters parameters = Describe(row);
    parameters.emplace_back("type", type);
    return parameters;
}

Template GridItem() {
    return {"shop/skin_item", [](Object& root) {
                auto& item = root.Add<ShopSkinItemUi>();
                item.selectedIndicator = root.Find("Content/Selected");
                item.content = root.Find("Content");
                root.Find("Content/Portrait").Add<SkinPortrait>();
                item.bgSkin = root.Find<Box>("Content/Card");
                item.mask = root.Find("Content/Lock");
                // The same object as the mask: one reference switches the lock on and off, the
                // other tints it.
                item.bgLock = root.Find<Box>("Content/Lock");
                item.selectedMask = root.Find("Content/Equipped");
            }};
}

// The home panel and the skin shop's bar take turns: showing one hides the other.
void ShowHomePanel(bool show) {
    HomeHooks& home = HomeHooks::Instance();
    home.showHomePanel(show);
    home.showSkinShopBar(!show);
}

}  // namespace

// A grid item.

std::string ShopSkinItemUi::ToneOf(const std::string& itemType) {
    if (itemType == "Uncommon") return "green";
    if (itemType == "Rare") return "blue";
    if (itemType == "Epic") return "purple";
    if (itemType == "Legendary") return "orange";
    return "cream";
}

// The equipped mark set here follows the selection, not what is worn; GenerateShopItemUI corrects
// it right after this call.
void ShopSkinItemUi::SetData(const DataItemShop& row, bool selected, bool owned, ShopSkinController& screen) {
    shopSkinController = &screen;
    itemData = row;
    Self().name = "Skin" + row.id;
    content->Find<SkinPortrait>("Portrait").ShowSkin(row.id);
    selectedMask->Hide();
    content->SetLocalScale(Vec3(1));
    mask->SetActive(!owned);
    // BtnClick comes before TrySkin, so an unlocked skin is equipped first and then set as the
    // tried one. A locked skin is tried on just the same.
    onButtonClick.Subscribe(this, [this] {
        CoreAnalytic::LogEvent("shop_skin_click_item", Describe(itemData));
        BtnClick(true);
        if (shopSkinController) shopSkinController->TrySkin(itemData.id);
    });
    if (selected) {
        ManualActive();
        selectedMask->Show();
        content->SetLocalScale(scale);
    } else {
        ManualDeactivate();
    }
    const std::string tone = ToneOf(row.itemType);
    bgSkin->tone = tone;
    bgLock->tone = tone;
}

// With `select` true, an item that is already selected is not toggled, so a second tap cannot
// deselect it. With `select` false the toggle is unconditional, so the caller must check that the
// item is selected, as OnChangeSelectedButton does.
void ShopSkinItemUi::BtnClick(bool select) {
    if (!(select && isSelected)) ToggleButton();
    content->SetLocalScale(isSelected ? scale : Vec3(1));
    // Comes after the toggle because BtnSelectClick acts on the screen's selectedRow, which
    // OnChangeSelectedButton fills from the selected event.
    if (isSelected && shopSkinController) shopSkinController->BtnSelectClick();
}

// The screen.

Template ShopSkinController::Scene() {
    return {"shop/skin_scene", [](Object& root) {
                auto& shop = root.Add<ShopSkinController>();
                // The order must follow ShopSkinState, since OnStart casts the index of a tab
                // button to that enum.
                const char* tabs[] = {"All", "Rare", "Epic", "Legendary"};
                for (int tab = 0; tab < 4; ++tab) {
                    shop.tabButtons[tab] = root.Find<Button>(fmt::format("Bottom/Tabs/{}/Plain", tabs[tab]));
                    shop.tabButtonsActive[tab] = root.Find(fmt::format("Bottom/Tabs/{}/Active", tabs[tab]));
                }
                shop.backButton = root.Find<Button>("Back");
                Object& buy = root.Find("Details/Buy");
                shop.buyAdsButton = buy.Find<Button>("Ads");
                shop.buyAdsText = buy.Find<Text>("Ads/Label");
                shop.buyCoinButton = buy.Find<Button>("Coin");
                shop.buyCoinText = buy.Find<Text>("Coin/Label");
                shop.buyDiamonButton = buy.Find<Button>("Diamond");
                shop.buyDiamonText = buy.Find<Text>("Diamond/Label");
                shop.selectButton = buy.Find<Button>("Select");
                shop.selectedButton = buy.Find("Selected");
                shop.nameSkinText = root.Find<Text>("Details/Name");
                shop.typeSkinText = root.Find<Text>("Details/Type/Label");
                shop.imgLight = root.Find<Image>("Details/Light");
                Object& list = root.Find("Bottom/List/Content");
                shop.contentUnlocked = list.Find("Unlocked");
                shop.line = list.Find("Line");
                shop.textUnlock = list.Find("TextUnlock");
                shop.contentLocked = list.Find("Locked");
                shop.textCommingSoon = list.Find("CommingSoon");
            }};
}

void ShopSkinController::OnEnable() {
    ShowHomePanel(false);
}

void ShopSkinController::OnDisable() {
    ShowHomePanel(true);
    // Trying a skin on goes through OnSkinChangeTemporary, so leaving the shop ends with the call
    // for the lasting skin.
    Player().OnSkinChange();
}

void ShopSkinController::OnStart() {
    const SkinTables& tables = SkinTables::Instance();
    listDataComon = tables.OfRarity("Common");
    listDataUnComon = tables.OfRarity("Uncommon");
    listDataRare = tables.OfRarity("Rare");
    listDataEpic = tables.OfRarity("Epic");
    listDataLegendary = tables.OfRarity("Legendary");
    // The full list runs from Common up to Legendary. Common and Uncommon have no tab of their
    // own, so their skins appear under All alone.
    listDataAllSkin = listDataComon;
    for (const auto* rarity : {&listDataUnComon, &listDataRare, &listDataEpic, &listDataLegendary}) {
        listDataAllSkin.insert(listDataAllSkin.end(), rarity->begin(), rarity->end());
    }

    backButton->onClick.Subscribe(this, [this] { Close(); });
    for (int tab = 0; tab < 4; ++tab) {
        tabButtons[tab]->onClick.Subscribe(this, [this, tab] { OnButtonClick(static_cast<ShopSkinState>(tab)); });
    }
    buyCoinButton->onClick.Subscribe(this, [this] { BtnBuyCoinClick(); });
    buyDiamonButton->onClick.Subscribe(this, [this] { BtnBuyDiamonClick(); });
    buyAdsButton->onClick.Subscribe(this, [this] { BtnBuyAdsClick(); });
    selectButton->onClick.Subscribe(this, [this] { BtnSelectClick(); });

    // SwitchToState touches just the tab it leaves and the tab it enters, so the other active
    // marks have to be turned off here once.
    for (int tab = 1; tab < 4; ++tab) ShowTab(static_cast<ShopSkinState>(tab), false);
    OnButtonClick(ShopSkinState::All);
    // Nothing has been chosen yet, so this blanks the name and hides the buttons until the delayed
    // step below fills in the worn skin.
    LoadDataItemselected(std::nullopt);
    Invoke(kDetailsDelay, [this] {
        const auto worn = std::ranges::find_if(
            listDataAllSkin, [](const DataItemShop& row) { return CoreData::Instance().IsSelectingSkin(row.id); });
        // With no worn skin in the tables, the details stay as they are.
        if (worn == listDataAllSkin.end()) return;
        itemDefaultLoad = *worn;
        LoadDataItemselected(*worn);
    });
}

// A guest's skins are looked up in the local data, a signed-in player's in the player record. The
// grids, the details and the purchase checks all ask here, so they agree on what is owned.
bool ShopSkinController::IsOwned(const std::string& id) const {
    if (AuthenticationManager::Instance().IsGuest()) return CoreData::Instance().IsUnlockSkinLocal(id);
    return Player().IsUnlockSkin(id);
}

void ShopSkinController::TrySkin(const std::string& idSkin) {
    TemporaryCostumeData::Instance().skinId = idSkin;
    Player().OnSkinChangeTemporary();
}

void ShopSkinController::ShowTab(ShopSkinState state, bool on) {
    const int tab = static_cast<int>(state);
    tabButtons[tab]->Self().SetActive(!on);
    tabButtonsActive[tab]->SetActive(on);
}

void ShopSkinController::SwitchToState(ShopSkinState state) {
    // The old tab goes off before the new one goes on, so choosing the current tab again leaves it
    // on.
    ShowTab(_currentState, false);
    _currentState = state;
    ShowTab(state, true);
}

void ShopSkinController::OnButtonClick(ShopSkinState state) {
    const int tab = static_cast<int>(state);
    // Thrown before the tab changes, as the number indexes arrays of four.
    if (tab < 0 || tab >= 4) throw std::invalid_argument("state");
    SwitchToState(state);
    GenerateShopItemUI();
}

// Rebuilds both grids from nothing for the current tab. It reads selectedRow but does not change
// it, so the details can belong to a skin that this tab does not list.
void ShopSkinController::GenerateShopItemUI() {
    for (Object& child : contentLocked->Children()) child.Destroy();
    for (Object& child : contentUnlocked->Children()) child.Destroy();
    switch (_currentState) {
        case ShopSkinState::All:
            listShow = listDataAllSkin;
            break;
        case ShopSkinState::Rare:
            listShow = listDataRare;
            break;
        case ShopSkinState::Epic:
            listShow = listDataEpic;
            break;
        case ShopSkinState::Legendary:
            listShow = listDataLegendary;
            break;
    }
    int owned = 0;
    for (const DataItemShop& row : listShow) {
        const bool isOwned = IsOwned(row.id);
        // The flag adds 1 or 0, which gives the number of owned skins for the divider below.
        owned += isOwned;
        Object& parent = isOwned ? *contentUnlocked : *contentLocked;
        auto& item = Instantiate(GridItem(), {.parent = parent}).Require<ShopSkinItemUi>();
        const bool worn = CoreData::Instance().IsSelectingSkin(row.id);
        if (worn) preEquipBtn = item;
        // The details stay on the skin that was chosen, whichever grid shows it now.
        const bool chosen = selectedRow ? selectedRow->id == row.id : worn;
        // Until something is chosen, the worn skin counts as chosen. Later, with skin A worn and
        // skin B chosen, B is highlighted and A carries the equipped mark.
        if (chosen) selectedBtn = item;
        item.SetData(row, chosen, isOwned, *this);
        // Has to follow SetData, which marks the chosen item as equipped even if it is merely
        // being tried on.
        item.selectedMask->SetActive(worn);
        // Subscribed after SetData, so highlighting the chosen item during a rebuild does not load
        // its details again.
        item.onButtonSelected.Subscribe(this, [this](kit::BaseButtonController& button) {
            OnChangeSelectedButton(static_cast<ShopSkinItemUi&>(button));
        });
    }
    const bool empty = listShow.empty();
    textCommingSoon->SetActive(empty);
    // With 3 of 5 skins owned the divider and its text show; with 5 of 5 there is nothing below to
    // separate. An empty list shows the other text instead.
    const bool anyLocked = owned < static_cast<int>(listShow.size());
    line->SetActive(!empty && anyLocked);
    textUnlock->SetActive(!empty && anyLocked);
}

void ShopSkinController::OnChangeSelectedButton(ShopSkinItemUi& item) {
    // The previous item is toggled off only if it is another one and still selected; otherwise the
    // toggle would turn the wrong way.
    if (selectedBtn && selectedBtn.Get() != &item && selectedBtn->isSelected) selectedBtn->BtnClick(false);
    selectedBtn = item;
    LoadDataItemselected(item.itemData);
}

// Called without a row, it redraws the skin already chosen, which is how the buttons catch up
// after a purchase or an equip. It cannot clear the choice.
void ShopSkinController::LoadDataItemselected(const std::optional<DataItemShop>& row) {
    if (row) selectedRow = row;
    // All buttons go off first, so the branches below show just those that apply to this skin.
    for (const Ref<Button>& button : {buyAdsButton, buyCoinButton, buyDiamonButton, selectButton}) {
        button->Self().Hide();
    }
    selectedButton->Hide();
    if (!selectedRow) {
        nameSkinText->text.clear();
        typeSkinText->Self().Parent()->Hide();
        return;
    }
    const DataItemShop& shown = *selectedRow;
    imgLight->color = shown.itemType == "Epic" ? epic : shown.itemType == "Legendary" ? Legendary : normal;
    nameSkinText->text = shown.name;
    typeSkinText->Self().Parent()->Show();
    typeSkinText->text = shown.itemType;
    // An owned skin gets the select button or the selected mark, never a price.
    if (IsOwned(shown.id)) {
        const bool worn = CoreData::Instance().IsSelectingSkin(shown.id);
        selectedButton->SetActive(worn);
        selectButton->Self().SetActive(!worn);
        return;
    }
    // Each price above 0 brings its own button, so one skin may offer several ways to pay. For
    // videos the label counts down: a price of 5 with 2 watched shows 3.
    if (shown.priceAds > 0) {
        buyAdsButton->Self().Show();
        buyAdsText->text = fmt::format("{}", shown.priceAds - Player().GetCountAdsWatchedSkin(shown.id));
    }
    if (shown.priceCoin > 0) {
        buyCoinButton->Self().Show();
        buyCoinText->text = fmt::format("{}", shown.priceCoin);
    }
    if (shown.priceDiamon > 0) {
        buyDiamonButton->Self().Show();
        buyDiamonText->text = fmt::format("{}", shown.priceDiamon);
    }
}

// Asks CoreData again for both items instead of assuming that the equip went through, so a skin
// that was merely tapped gets no mark.
void ShopSkinController::MarkEquipped() {
    for (const Ref<ShopSkinItemUi>& item : {preEquipBtn, selectedBtn}) {
        if (item) item->selectedMask->SetActive(CoreData::Instance().IsSelectingSkin(item->itemData.id));
    }
}

// Reached from the select button and from a tap on a grid item, so tapping an unlocked skin equips
// it at once. For a locked skin this just refreshes the details.
void ShopSkinController::BtnSelectClick() {
    if (!selectedRow) return;
    Log::Info("Btn {}Click", selectedRow->id);
    if (Player().IsUnlockSkin(selectedRow->id)) Player().SelectSkin(selectedRow->id);
    LoadDataItemselected();
    MarkEquipped();
    preEquipBtn = selectedBtn;
}

// Needs a chosen row, which the callers have checked. The rebuild moves the bought skin from the
// locked grid to the unlocked one, and selectedRow keeps it highlighted there. An empty `type`
// logs no event.
void ShopSkinController::AfterPurchase(const std::string& type) {
    LoadDataItemselected();
    GenerateShopItemUI();
    MarkEquipped();
    if (!type.empty()) CoreAnalytic::LogEvent("shop_skin_purchase_item_success", Describe(*selectedRow, type.c_str()));
}

void ShopSkinController::BtnBuyCoinClick() {
    // Never for a skin that is owned already, whatever the buttons show.
    if (!selectedRow || IsOwned(selectedRow->id) || selectedRow->priceCoin <= 0) return LoadDataItemselected();
    // A copy, so the id and the price stay those checked above even if selectedRow changes during
    // the calls below.
    const DataItemShop row = *selectedRow;
    const int coins = Player().GetCurrCoin();
    // The panel is asked for the shortfall, not the price: a price of 500 with 320 coins gives
    // 180. Nothing is deducted on this path.
    if (coins < row.priceCoin) {
        if (const auto panels = meta::PopUpPanelsController::Instance())
            panels->ActiveMoneyPanel(row.priceCoin - coins);
        CoreAnalytic::LogEvent("shop_skin_purchase_item_failed", Describe(row, "coin"));
        return;
    }
    // The price is taken before the skin is unlocked, and AfterPurchase comes last because it
    // draws the details and the grids from the new ownership.
    Player().MinusCoin(row.priceCoin);
    Player().UnlockSkin(row.id);
    AfterPurchase("coin");
}

void ShopSkinController::BtnBuyDiamonClick() {
    if (!selectedRow || IsOwned(selectedRow->id) || selectedRow->priceDiamon <= 0) return LoadDataItemselected();
    const DataItemShop row = *selectedRow;
    const int diamonds = Player().GetCurrDiamon();
    // A price of 30 with 12 diamonds passes 18 to the panel. Unlike the coin path, this one logs
    // no event.
    if (diamonds < row.priceDiamon) {
        if (const auto panels = meta::PopUpPanelsController::Instance()) {
            panels->ActiveDiamondPanel(row.priceDiamon - diamonds);
        }
        return;
    }
    Player().MinusDiamon(row.priceDiamon);
    Player().UnlockSkin(row.id);
    AfterPurchase("");
}

void ShopSkinController::BtnBuyAdsClick() {
    if (!selectedRow || IsOwned(selectedRow->id) || selectedRow->priceAds <= 0) return LoadDataItemselected();
    const DataItemShop row = *selectedRow;
    CoreAnalytic::LogEvent("shop_skin_watch_ads_click");
    // The callback may run after the shop has closed, so it holds a reference it can test, and its
    // own copy of the row because another skin may be chosen by then.
    const Ref<ShopSkinController> self = this;
    AdsManager::Instance().ShowRewardAds(VIDEO_REWARD::GETSTAMINA, [self, row](bool watched) {
        // A video that was not watched through changes neither the count nor the screen.
        if (!watched) return;
        CoreAnalytic::LogEvent("shop_skin_watch_ads_success");
        // A video counts for the skin it was watched for, even if the player has left the shop meanwhile.
        if (Player().IsUnlockSkin(row.id)) return;
        Player().WatchAdsToGetSkin(row.id);
        // The count is read after this video was added: at a price of 3, the third video gives 3
        // >= 3 and unlocks the skin.
        const bool bought = Player().GetCountAdsWatchedSkin(row.id) >= row.priceAds;
        if (bought) Player().UnlockSkin(row.id);
        // The counter lives in the local file only.
        Player().playerUnlockedDatas->Save();
        // Describes the row the video was for, where AfterPurchase would describe whatever skin is
        // chosen now.
        if (bought) CoreAnalytic::LogEvent("shop_skin_purchase_item_success", Describe(row, "video"));
        // The player's data is settled above this line; what follows is drawing, which needs the
        // screen.
        if (!self) return;
        // The grids change only when a skin becomes owned. Otherwise the details alone need
        // redrawing, for the lower count of videos.
        if (bought) self->GenerateShopItemUI();
        self->LoadDataItemselected();
        self->MarkEquipped();
    });
}

void ShopSkinController::Close() {
    // The coin, diamond and equip handlers call no save themselves, so the player is saved here
    // before the scene is unloaded.
    Player().SaveWholePlayer();
    Scenes::Instance().Unload(SceneName::SHOP_SKIN);
}

}  // namespace game::meta
