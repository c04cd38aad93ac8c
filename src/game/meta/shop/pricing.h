// The purchase area under a shop's grid: a price to pay, a free button, videos to watch, or the owned marker.
#pragma once

#include "game/data/records/shop_data.h"
#include "game/kit/base_button_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace game::meta {

enum class PricingStatus { BuyState, FreeAdsState, WatchAdsState, OwnedState };
BOOST_DESCRIBE_ENUM(PricingStatus, BuyState, FreeAdsState, WatchAdsState, OwnedState)

// A list of handlers run in order, such as what a shop button does when its item is bought.
using UnlockAction = std::vector<std::function<void()>>;

struct PurchaseArea {
    // The parts of an object made from "shop/purchase_area".
    static PurchaseArea Of(Object& area);

    Ref<Button> buyButton;
    Ref<Text> buyText;
    Ref<Image> buyButtonCurrencyImage;
    std::string coinSprite = "icons/coin";
    std::string diamondSprite = "icons/diamond";
    Ref<Button> freeAdsButton;
    Ref<Button> watchAdsButton;
    Ref<Text> watchAdsText;
    Ref<Object> owned;  // left out, the owned state only hides the buttons

    // Throws std::invalid_argument naming "ownedState" for a state outside the four. `unlock` must outlive the area's
    // next set-up: the button holds it by reference through `owner`.
    void ActivePricingStatus(PricingStatus state, const std::string& itemId, const Ref<Referable>& owner,
                             const std::shared_ptr<UnlockAction>& unlock, int price, PriceType priceType) const;
    // Coins and diamonds are bought, videos are watched or, at no price, free; FREE offers nothing.
    void SetUpPriceButton(const ItemData& item, const Ref<Referable>& owner,
                          const std::shared_ptr<UnlockAction>& unlock) const;
};

// A grid button of the outfit and avatar shops: its item, and what buying it does.
class ShopItemButton : public kit::BaseButtonController {
public:
    ItemData itemData;
    Ref<Object> mask;  // the lock
    std::shared_ptr<UnlockAction> onUnlockButtonClick = std::make_shared<UnlockAction>();

    // The unlock step goes in once, however often the button is tapped.
    void HoldUnlockStepOnce(std::function<void()> step);

private:
    bool holdsUnlockStep = false;
};

}  // namespace game::meta
