/*
 * Runs the panels that sell or give energy, coins and diamonds. A shared base finds the common
 * widgets, keeps a wallet display and wraps the rewarded video; each panel fills in its own prices
 * and handlers in SetUpUI, and Init then sets the texts that depend on why it was opened. Gains
 * pass through the Give functions, which start the flying icons and then credit the player. A
 * purchase the player cannot afford leads on to the panel for the missing currency: energy to
 * coins, coins to diamonds, and diamonds to a video alone.
 */
#include "game/meta/currency/out_of_resource_panels.h"

#include "game/core/board/pop.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/meta/ads/ad_reward_button_controller.h"
#include "game/meta/ads/ads_manager.h"
#include "game/meta/currency/currency_effect_manager.h"
#include "game/meta/currency/currency_panel.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/stamina/stamina_config_data_holder.h"

namespace game::meta {
namespace {

constexpr char kVideoUnavailable[] = "Rewarded Video not available!";

FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

StaminaConfigData StaminaRules() {
    return StaminaConfigDataHolder::Instance().GetStaminaConfigData();
}

// The button's price and the coins paid out both rest on the same rules: with 10 diamonds to
// exchange at a rate of 50, the label reads "+ 500" and Exchange adds 500.
int CoinsOfAnExchange() {
    const CurrencyConfigData& rules = CurrencyConfigDataHolder::Data();
    return rules.diamondAmountToExchange * rules.diamondToGoldExchangeRate;
}

// Takes the balance from before the gain, since the effect counts up from there. Without an effect
// manager the gain is simply not animated; the credit does not depend on it.
void ShowGain(int before, int amount, const char* sprite) {
    if (const auto effect = CurrencyEffectManager::Instance()) effect->AddCurrencysEff(before, amount, {}, sprite);
}

void GiveCoins(int amount) {
    // Has to come before AddCoin: with 300 coins and a gain of 50 the effect must start from 300,
    // and reading the balance afterwards would start it from 350. The diamond and stamina versions
    // keep the same order.
    ShowGain(Player().GetCurrCoin(), amount, CurrencyUI::coinSprite);
    Player().AddCoin(amount);
}

void GiveDiamonds(int amount) {
    ShowGain(Player().GetCurrDiamon(), amount, CurrencyUI::diamonSprite);
    Player().AddDiamon(amount);
}

void GiveStamina(int amount) {
    ShowGain(Player().GetCurrStamina(), amount, CurrencyUI::staminaSprite);
    Player().AddStamina(amount);
}

}  // namespace

// Looks the widgets up by path, so renaming or moving one in the "economy/panel" layout means
// changing it here as well. Derived panels that override this must call it first, because their
// own lookups start from `window`.
void OutOfResourcePanel::OnCreate() {
    window = Self().Find("Window");
    title = window->Find<Text>("Title/Label");
    content = window->Find<Text>("Message/Content");
    quitButton = window->Find<Button>("Close");
    watchAdsButton = window->Find<Button>("Offers/Video/Watch");
    watchAdsText = window->Find<Text>("Offers/Video/Gain/Amount");
    watchAdsButton->Self().Add<AdRewardButtonController>();
    Self().Find<BackHandler>("ClickBlocker").onBack.Subscribe(this, [this] { Hide(); });

    auto& wallet = window->Add<CurrencyPanel>();
    wallet.staminaTxt = window->Find<Text>("Wallet/Energy/Label");
    wallet.coinTxt = window->Find<Text>("Wallet/Coins/Label");
    wallet.diamondTxt = window->Find<Text>("Wallet/Diamonds/Label");
    // The labels are assigned only after the wallet has been added, so it is filled by hand here
    // instead of waiting for the next balance change.
    wallet.UpdateUIData();
}

void OutOfResourcePanel::OnEnable() {
    if (const auto zones = BufferZoneHelper::Instance()) zones->ActivePopupZone();
    Pop(*window, 0.7f);
}

// Releases the popup zone only when the last of the panels has gone. Either singleton may be
// missing here, for instance while a scene is torn down, and then nothing is released.
void OutOfResourcePanel::OnDisable() {
    const auto zones = BufferZoneHelper::Instance();
    const auto panels = PopUpPanelsController::Instance();
    // One panel opens the next before it hides itself.
    if (zones && zones->popupZone && panels && !panels->AnyPopUpActive()) zones->DeactivatePopupZone();
}

void OutOfResourcePanel::WatchVideo(VIDEO_REWARD purpose, std::function<void()> grant) {
    // The callback can outlive the panel, so it holds a reference that is tested before each use,
    // while `grant` runs without that test. For the same reason the grants passed in capture plain
    // amounts and not the panel.
    AdsManager::Instance().ShowRewardAds(purpose, [panel = Ref(this), grant = std::move(grant)](bool watched) {
        if (watched) {
            grant();
            if (panel) panel->Hide();
            return;
        }
        Log::Error("{}", kVideoUnavailable);
        if (panel) PopUpPanelsController::Instance()->ActiveVideoUnavailablePanel(kVideoUnavailable);
    });
}

void OutOfEnergyPanelController::OnCreate() {
    OutOfResourcePanel::OnCreate();
    countDownText = window->Find<Text>("Message/CountDown");
    buyEnergyButton = window->Find<Button>("Offers/Trade/Pay");
}

void OutOfEnergyPanelController::SetUpUI() {
    BasePopUpController::SetUpUI();
    const StaminaConfigData rules = StaminaRules();
    watchAdsText->text = fmt::format("+ {}", rules.adsStaminaRestore);
    buyEnergyButton->Self().Find<Text>("Label").text = std::to_string(rules.staminaRefillRate);
    quitButton->onClick.Subscribe(this, [] { CoreAnalytic::LogEvent("stamina_close_click"); });
    watchAdsButton->onClick.Subscribe(this, &OutOfEnergyPanelController::RefillByVideo);
    buyEnergyButton->onClick.Subscribe(this, &OutOfEnergyPanelController::RefillWithCoins);
    StaminaConfigDataHolder::Instance().timerChange.Subscribe(this, &OutOfEnergyPanelController::PairCountDown);
}

// Sets every widget that differs between the states, so it can be called again on an open panel;
// FollowStamina does so when the stamina changes. At full energy the countdown is hidden and the
// purchase disabled.
void OutOfEnergyPanelController::Init(EnergyPanelState energyPanelState) {
    const bool isFull = energyPanelState == EnergyPanelState::MaxEnergy;
    title->text = energyPanelState == EnergyPanelState::NotEnoughEnergy ? "Not Enough Energy" : "Energy";
    content->text = isFull ? "Max Energy" : "1 point of free energy recharge every 10 minutes\n Next in:             ";
    content->size = isFull ? 72 : 48;
    countDownText->SetActive(!isFull);
    buyEnergyButton->interactable = !isFull;
    PairCountDown();
}

void OutOfEnergyPanelController::PairCountDown() const {
    const int left = StaminaConfigDataHolder::Instance().currentCountDownTimer;
    const bool regenerates = StaminaRules().staminaRestoreInterval > 0;
    // Splits seconds into minutes and seconds: 125 left gives 125 / 60 = 2 and 125 % 60 = 5, shown
    // as "02:05". An interval of zero or less means that nothing regenerates, hence the dashes.
    countDownText->text = regenerates ? fmt::format("{:02}:{:02}", left / 60, left % 60) : "--:--";
}

void OutOfEnergyPanelController::RefillByVideo() {
    CoreAnalytic::LogEvent("stamina_ads_click");
    WatchVideo(VIDEO_REWARD::GETSTAMINA, [amount = StaminaRules().adsStaminaRestore] { GiveStamina(amount); });
}

// One flat price fills the stamina to its maximum, however much is missing: at 7 of 20 it buys 13
// points, at 19 of 20 only one.
void OutOfEnergyPanelController::RefillWithCoins() {
    CoreAnalytic::LogEvent("stamina_gold_click");
    const StaminaConfigData rules = StaminaRules();
    const int missing = rules.maxPlayerStamina - Player().GetCurrStamina();
    // The button may still be pressed when the stamina is full or above it, and then no coins may
    // be taken.
    if (missing <= 0) return;
    if (Player().GetCurrCoin() < rules.staminaRefillRate) {
        // Asks for the shortfall alone: a price of 100 with 30 coins in hand asks for 70. The
        // money panel opens before this one hides, so OnDisable still finds an active panel and
        // keeps the popup zone.
        PopUpPanelsController::Instance()->ActiveMoneyPanel(rules.staminaRefillRate - Player().GetCurrCoin());
        return Hide();
    }
    Player().MinusCoin(rules.staminaRefillRate);
    GiveStamina(missing);
}

void OutOfMoneyPanelController::SetUpUI() {
    BasePopUpController::SetUpUI();
    const CurrencyConfigData& rules = CurrencyConfigDataHolder::Data();
    auto& exchangeButton = window->Find<Button>("Offers/Trade/Pay");
    watchAdsText->text = std::to_string(rules.moneyRewardOnWatchAds);
    window->Find<Text>("Offers/Trade/Gain/Amount").text = fmt::format("+ {}", CoinsOfAnExchange());
    exchangeButton.Self().Find<Text>("Label").text = fmt::format("Exchange with {}", rules.diamondAmountToExchange);

    quitButton->onClick.Subscribe(this, [] { CoreAnalytic::LogEvent("gold_close_click"); });
    exchangeButton.onClick.Subscribe(this, &OutOfMoneyPanelController::Exchange);
    // The reward is read once, when the handler is set up, so the amount granted is the one the
    // label shows.
    watchAdsButton->onClick.Subscribe(this, [this, amount = rules.moneyRewardOnWatchAds] {
        CoreAnalytic::LogEvent("gold_ads_click");
        WatchVideo(VIDEO_REWARD::GETCOIN, [amount] { GiveCoins(amount); });
    });
}

void OutOfMoneyPanelController::Init(int moneyNeeded) const {
    content->text = fmt::format("You need {} ", moneyNeeded);
}

// Trades the fixed number of diamonds for coins and does not hide the panel, so the player can
// trade again. With 4 diamonds of the 10 needed it opens the diamond panel for the other 6 and
// hides instead.
void OutOfMoneyPanelController::Exchange() {
    const int need = CurrencyConfigDataHolder::Data().diamondAmountToExchange;
    if (Player().GetCurrDiamon() < need) {
        PopUpPanelsController::Instance()->ActiveDiamondPanel(need - Player().GetCurrDiamon());
        return Hide();
    }
    Player().MinusDiamon(need);
    GiveCoins(CoinsOfAnExchange());
}

void OutOfDiamondPanelController::SetUpUI() {
    BasePopUpController::SetUpUI();
    const int amount = CurrencyConfigDataHolder::Data().diamondRewardOnWatchAds;
    watchAdsText->text = fmt::format("+{}", amount);
    watchAdsButton->onClick.Subscribe(
        this, [this, amount] { WatchVideo(VIDEO_REWARD::GETDIAMOND, [amount] { GiveDiamonds(amount); }); });
}

void OutOfDiamondPanelController::Init(int diamondNeeded) const {
    content->text = fmt::format("You need {} ", diamondNeeded);
}

}  // namespace game::meta
