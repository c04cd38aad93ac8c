// The outfit panel, a page of the home screen that sells whole-character outfits from the remote catalogue.
#pragma once

#include "game/meta/shop/pricing.h"
#include "platform/ui/button.h"

namespace game::meta {

enum class OutfitScreenState { CharacterState, UpperPartState, LowerPartState, AccessoryState };
BOOST_DESCRIBE_ENUM(OutfitScreenState, CharacterState, UpperPartState, LowerPartState, AccessoryState)

enum class OutFitPurchaseEventState { Request, Success, Fail };

class OutfitScreenController;

class OutfitButtonController : public ShopItemButton {
public:
    Ref<OutfitScreenController> outfitScreenController;
    Ref<Object> priceTag;
    Ref<Text> priceTagText;
    Ref<Object> videoTag;

    void SetData(const ItemData& item, bool selected, OutfitScreenController& panel);
    // The base selection, then the price of the item in the purchase area.
    void ManualActive() override;
    void OnClick();

private:
    void UnlockStep();
};

class OutfitScreenController : public Component {
public:
    // On the object made from "home/outfit_panel".
    static OutfitScreenController& Wire(Object& panel);

    Ref<Button> backButton;
    std::array<Ref<Button>, 4> tabButtons;
    std::array<Ref<Object>, 4> tabButtonsActive;
    PurchaseArea purchase;
    Ref<Object> scrollContentTransform;

    OutfitScreenState _currentState = OutfitScreenState::CharacterState;
    std::optional<ShopData> shopData;
    std::vector<ItemData> listCurrShopData;
    Ref<OutfitButtonController> selectedBtn;
    Event<> onTemporaryCostumeChange;

    void TryOutFit(const ItemData& item) const;
    void CLoneCostumeData(const ItemData& /*item*/) const {}
    void OnChangeSelectedButton(OutfitButtonController& button);
    void SwitchToState(OutfitScreenState state);
    void OnButtonClick(OutfitScreenState state);
    void GenerateShopItemUI();
    static void LogPurchase(OutFitPurchaseEventState state, const ItemData& item);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowTab(OutfitScreenState state, bool on);
};

}  // namespace game::meta
