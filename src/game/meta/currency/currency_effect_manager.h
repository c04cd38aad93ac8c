// Coins or diamonds that burst out and fly into a counter, which counts the gain up. It only shows: the caller pays.
#pragma once

#include <deque>

#include "game/foundation/singleton.h"
#include "platform/ui/text.h"

namespace game::meta {

struct CurrencyUI {
    static constexpr const char* coinSprite = "icons/coin";
    static constexpr const char* diamonSprite = "icons/diamond";
    static constexpr const char* staminaSprite = "icons/stamina";
};

class CurrencyEffectManager : public Singleton<CurrencyEffectManager> {
public:
    // With a canvas and a counter of its own, which shows only while something flies.
    static Template Recipe(int maxCoins = 20);

    float minAnimDuration = 0.35f;  // of each half of a flight
    float maxAnimDuration = 0.7f;
    float spread = 260;
    Ref<Object> collectTransform;  // where the icons start

    // `onCompleted` runs when the last icon has landed. An effect that is still under way completes first.
    void AddCurrencysEff(int currentAmount, int amount, std::function<void()> onCompleted = {},
                         const std::string& sprite = CurrencyUI::coinSprite);

private:
    void OnUpdate() override;

    Routine IEFly(Ref<Image> icon);
    void Land(Image& icon);
    void Complete();
    void ShowAmount(std::int64_t amount);
    Vec3 PlaceOf(Object& widget) const;

    Ref<Object> parent;  // of the icons
    Ref<Object> counter;
    Ref<Image> coinTarget;
    Ref<Text> coinUIText;
    std::deque<Ref<Image>> currencyQueue;
    std::vector<Ref<Image>> flying;
    std::function<void()> onCompletedEff;
    std::int64_t AMOUNTS = 0;
    std::int64_t targetAmount = 0;
    int amountPerEff = 0;
};

}  // namespace game::meta
