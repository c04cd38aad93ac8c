// The skin shop, the scene "UI_ShopSkin": every skin by rarity, owned ones above, the others for coins, diamonds or
// videos. Whatever is tapped is tried on the menu character.
#pragma once

#include "game/core/costume/skin_tables.h"
#include "game/kit/base_button_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace game::meta {

enum class ShopSkinState { All, Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(ShopSkinState, All, Rare, Epic, Legendary)

class ShopSkinController;

class ShopSkinItemUi : public kit::BaseButtonController {
public:
    DataItemShop itemData;
    Ref<Object> selectedMask;  // the equipped mark
    Ref<Object> mask;          // the lock
    Ref<Box> bgSkin;
    Ref<Box> bgLock;
    Ref<ShopSkinController> shopSkinController;
    Ref<Object> content;
    Vec3 scale{1.1f};

    void SetData(const DataItemShop& row, bool selected, bool owned, ShopSkinController& screen);
    // A tap selects it; `select` false only deselects.
    void BtnClick(bool select);
    // The kit's tone for the background and the lock of a rarity; Common's for any other text.
    static std::string ToneOf(const std::string& itemType);
};

class ShopSkinController : public Component {
public:
    static Template Scene();
    static constexpr float kDetailsDelay = 0.25f;

    std::array<Ref<Button>, 4> tabButtons;
    std::array<Ref<Object>, 4> tabButtonsActive;
    Ref<Button> backButton;
    Ref<Button> buyAdsButton;
    Ref<Text> buyAdsText;
    Ref<Button> buyCoinButton;
    Ref<Text> buyCoinText;
    Ref<Button> buyDiamonButton;
    Ref<Text> buyDiamonText;
    Ref<Button> selectButton;
    Ref<Object> selectedButton;
    Ref<Object> contentLocked;
    Ref<Object> contentUnlocked;
    Ref<Text> nameSkinText;
    Ref<Text> typeSkinText;
    Ref<Image> imgLight;
    Color normal{1, 0.93f, 0.6f, 1};
    Color epic{0.8f, 0.55f, 1, 1};
    Color Legendary{1, 0.55f, 0.3f, 1};
    Ref<Object> line;
    Ref<Object> textUnlock;
    Ref<Object> textCommingSoon;

    ShopSkinState _currentState = ShopSkinState::All;
    std::vector<DataItemShop> listDataAllSkin, listDataComon, listDataUnComon, listDataRare, listDataEpic,
        listDataLegendary;
    std::vector<DataItemShop> listShow;
    Ref<ShopSkinItemUi> selectedBtn;
    Ref<ShopSkinItemUi> preEquipBtn;
    std::optional<DataItemShop> itemDefaultLoad;

    // The skin whose details are shown, kept by its id so that a rebuilt grid cannot lose it.
    const std::optional<DataItemShop>& SelectedRow() const { return selectedRow; }

    void TrySkin(const std::string& idSkin);
    void SwitchToState(ShopSkinState state);
    void OnButtonClick(ShopSkinState state);
    void GenerateShopItemUI();
    void OnChangeSelectedButton(ShopSkinItemUi& item);
    void LoadDataItemselected(const std::optional<DataItemShop>& row = std::nullopt);
    void BtnSelectClick();
    void BtnBuyCoinClick();
    void BtnBuyDiamonClick();
    void BtnBuyAdsClick();
    bool IsOwned(const std::string& id) const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowTab(ShopSkinState state, bool on);
    void MarkEquipped();
    void AfterPurchase(const std::string& type);
    void Close();

    std::optional<DataItemShop> selectedRow;
};

}  // namespace game::meta
