/*
 * Switches one purchase area between its four states and puts the current item's purchase steps
 * behind the button that shows. SetUpPriceButton picks the state from the item's price,
 * ActivePricingStatus shows it, and Offer connects the tap. The steps stay in a list shared with
 * the grid button, so the area needs no knowledge of how a shop unlocks things.
 */
#include "game/meta/shop/pricing.h"

#include <stdexcept>

#include "platform/engine/preferences.h"

namespace game::meta {
namespace {

void Offer(Button& button, const Ref<Referable>& owner, const std::shared_ptr<UnlockAction>& unlock) {
    // The area serves one item after another; without this, a tap would also run the steps of
    // items offered earlier.
    button.onClick.Clear();
    button.onClick.Subscribe(owner.Get(), [unlock] {
        // A handler may rebuild the grid, so the list is walked as it was.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
        const UnlockAction steps = *unlock;
        for (const auto& step : steps) step();
    });
}

}  // namespace

PurchaseArea PurchaseArea::Of(Object& area) {
    PurchaseArea parts;
    parts.buyButton = area.Find<Button>("Buy");
    parts.buyText = area.Find<Text>("Buy/Label");
    parts.buyButtonCurrencyImage = area.Find<Image>("Buy/Icon");
    parts.freeAdsButton = area.Find<Button>("Free");
    parts.watchAdsButton = area.Find<Button>("Watch");
    parts.watchAdsText = area.Find<Text>("Watch/Label");
    parts.owned = area.Find("Owned");
    return parts;
}

void PurchaseArea::ActivePricingStatus(PricingStatus state, const std::string& itemId, const Ref<Referable>& owner,
                                       const std::shared_ptr<UnlockAction>& unlock, int price,
                                       PriceType priceType) const {
    // Everything is hidden first, so each case below has just its own part to show.
    watchAdsButton->Self().Hide();
    if (owned) owned->Hide();
    buyButton->Self().Hide();
    freeAdsButton->Self().Hide();
    switch (state) {
        case PricingStatus::BuyState:
            buyButton->Self().Show();
            buyText->text = fmt::format("{}", price);
            buyButtonCurrencyImage->sprite = priceType == PriceType::COIN ? coinSprite : diamondSprite;
            return Offer(*buyButton, owner, unlock);
        case PricingStatus::FreeAdsState:
            freeAdsButton->Self().Show();
            return Offer(*freeAdsButton, owner, unlock);
        case PricingStatus::WatchAdsState:
            watchAdsButton->Self().Show();
            // The count is stored in the preferences under the item's id: 1 stored with a price of
            // 3 reads "1/3".
            watchAdsText->text = fmt::format("{}/{}", Preferences::Instance().GetInt(itemId), price);
            return Offer(*watchAdsButton, owner, unlock);
        case PricingStatus::OwnedState:
            if (owned) owned->Show();
            return;
    }
    throw std::invalid_argument("ownedState");
}

void PurchaseArea::SetUpPriceButton(const ItemData& item, const Ref<Referable>& owner,
                                    const std::shared_ptr<UnlockAction>& unlock) const {
    switch (item.GetPriceType()) {
        case PriceType::COIN:
            return ActivePricingStatus(PricingStatus::BuyState, item.id, owner, unlock, item.price, PriceType::COIN);
        case PriceType::DIAMON:
            return ActivePricingStatus(PricingStatus::BuyState, item.id, owner, unlock, item.price, PriceType::DIAMON);
        // A price of 0 or less gives the free button, a price of 3 the watch button. The price
        // type passed on is not read in either state.
        case PriceType::VIDEO:
            return ActivePricingStatus(item.price <= 0 ? PricingStatus::FreeAdsState : PricingStatus::WatchAdsState,
                                       item.id, owner, unlock, item.price, PriceType::FREE);
        case PriceType::FREE:
            return;
    }
}

// The flag is never cleared, so a later call drops its step, even a different one. A second copy
// would run the whole purchase twice on one tap.
void ShopItemButton::HoldUnlockStepOnce(std::function<void()> step) {
    if (holdsUnlockStep) return;
    holdsUnlockStep = true;
    onUnlockButtonClick->push_back(std::move(step));
}

}  // namespace game::meta
