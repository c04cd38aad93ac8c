/*
 * Flies a burst of icons to a counter whose number climbs to the new total. The icons are made
 * once by Recipe and reused: AddCurrencysEff moves them from `currencyQueue` to `flying`, Land
 * moves them back, and the last landing calls Complete.
 */
#include "game/meta/currency/currency_effect_manager.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/board/pop.h"
#include "game/data/local/core_data.h"
#include "platform/ui/input.h"

namespace game::meta {
namespace {

constexpr float kCounterLingers = 0.8f;

int IconsFor(int amount) {
    // 499 gives 10 icons, 500 gives 15 and 1000 gives 20; the caller lowers this to what the pool
    // holds.
    return amount < 500 ? 10 : amount < 1000 ? 15 : 20;
}

}  // namespace

Template CurrencyEffectManager::Recipe(int maxCoins) {
    return {"economy/fly_in", [maxCoins](Object& root) {
                auto& effect = root.Add<CurrencyEffectManager>();
                effect.parent = root.Find("Icons");
                // Until another widget is set here, the icons start from the middle of their own
                // parent.
                effect.collectTransform = effect.parent;
                effect.counter = root.Find("Counter");
                effect.coinTarget = root.Find<Image>("Counter/Icon");
                effect.coinUIText = root.Find<Text>("Counter/Label");
                for (int made = 0; made < maxCoins; ++made) {
                    Object& icon = Instantiate({"economy/flying_icon"}, {.parent = effect.parent});
                    effect.currencyQueue.emplace_back(icon.Require<Image>());
                }
            }};
}

void CurrencyEffectManager::AddCurrencysEff(int currentAmount, int amount, std::function<void()> onCompleted,
                                            const std::string& sprite) {
    // The order matters. Stopping the routines first keeps an old flight from landing its icon
    // twice; landing the rest then completes the old effect and runs its callback; cancelling last
    // removes the hiding that Complete scheduled, which would take the counter away during the new
    // effect.
    StopAllRoutines();
    while (!flying.empty()) Land(*flying.back());
    CancelInvokes();

    const int numEff = std::min(IconsFor(amount), static_cast<int>(currencyQueue.size()));
    onCompletedEff = std::move(onCompleted);
    // Widened before adding, so that two large ints cannot overflow.
    targetAmount = std::int64_t{currentAmount} + amount;
    ShowAmount(currentAmount);
    coinTarget->sprite = sprite;
    counter->Show();
    Pop(*counter, 0);
    SoundManager::Instance().PlaySfx("board_coins", 0.7f, 2 * minAnimDuration);
    // Also keeps the division below from dividing by zero.
    if (numEff == 0) return Complete();

    // The division drops the remainder: 505 over 15 icons adds 33 for each landing, and the last
    // one jumps to the exact total.
    amountPerEff = amount / numEff;
    flying.assign(currencyQueue.begin(), currencyQueue.begin() + numEff);
    currencyQueue.erase(currencyQueue.begin(), currencyQueue.begin() + numEff);
    for (const Ref<Image>& icon : flying) StartRoutine(IEFly(icon));
}

Routine CurrencyEffectManager::IEFly(Ref<Image> icon) {
    Object& object = icon->Self();
    const float seconds = Random::Range(minAnimDuration, maxAnimDuration);
    const Vec3 start = PlaceOf(*collectTransform);
    const Vec3 scatter{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
    icon->sprite = coinTarget->sprite;
    icon->color.a = 1;
    object.SetLocalPosition(start);
    object.SetLocalScale(Vec3(0.5f));
    object.Show();

    // Not awaited, so it runs beside the move. The whole flight has two such legs and takes twice
    // `seconds`.
    TweenScale(object, Vec3(1), {.seconds = seconds, .ease = Ease::OutBack});
    co_await TweenLocalPosition(object, start + scatter, {.seconds = seconds, .ease = Ease::OutCubic});

    const TweenOptions vanish{.seconds = seconds, .ease = Ease::InExpo};
    TweenScale(object, Vec3(0), vanish);
    Tween(object, 1.f, 0.f, [icon](float alpha) { icon->color.a = alpha; }, vanish);
    co_await TweenLocalPosition(object, PlaceOf(coinTarget->Self()), {.seconds = seconds, .ease = Ease::InOutQuad});
    Land(*icon);
}

void CurrencyEffectManager::Land(Image& icon) {
    // An icon landed early still has tweens running, which would go on moving it in the pool.
    icon.Self().StopTweens();
    icon.Hide();
    std::erase(flying, &icon);
    currencyQueue.emplace_back(icon);
    Pop(coinTarget->Self(), 1.3f);
    flying.empty() ? Complete() : ShowAmount(AMOUNTS + amountPerEff);
}

void CurrencyEffectManager::Complete() {
    ShowAmount(targetAmount);
    Invoke(kCounterLingers, [this] { counter->Hide(); });
    // Emptied before the call, so a callback that starts another effect does not lose the new
    // callback.
    if (const auto completed = std::exchange(onCompletedEff, {})) completed();
}

void CurrencyEffectManager::ShowAmount(std::int64_t amount) {
    AMOUNTS = amount;
    coinUIText->text = std::to_string(amount);
}

Vec3 CurrencyEffectManager::PlaceOf(Object& widget) const {
    return {ScreenCenter(widget) - ScreenCenter(*parent), 0};
}

void CurrencyEffectManager::OnUpdate() {
    if (!CoreData::Instance().globalData.isDebug || !Input::Instance().KeyDown(Key::A)) return;
    AddCurrencysEff(200, 1000, [] { Log::Info("Completed, add reward"); });
}

}  // namespace game::meta
