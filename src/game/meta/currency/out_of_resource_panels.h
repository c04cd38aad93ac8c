// The panels that offer more energy, coins or diamonds. PopUpPanelsController opens them.
#pragma once

#include "game/data/config/config_records.h"
#include "game/kit/base_pop_up_controller.h"
#include "game/meta/ads/video_reward.h"

namespace game::meta {

enum class EnergyPanelState { NotEnoughEnergy, Energy, MaxEnergy };

class CurrencyConfigDataHolder {
public:
    // Parsed once, so ask only after the configuration has loaded.
    static const CurrencyConfigData& Data() { return Service<CurrencyConfigDataHolder>().data; }

private:
    CurrencyConfigData data = RemoteConfigSDK::Parse<CurrencyConfigData>(&RemoteConfigData::currency_config);
};

// What the three have in common: an object made from "economy/panel", and a video to watch.
class OutOfResourcePanel : public BasePopUpController {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // `grant` runs when the video has been watched, even if the panel is gone by then.
    void WatchVideo(VIDEO_REWARD purpose, std::function<void()> grant);

    Ref<Object> window;
    Ref<Button> watchAdsButton;
    Ref<Text> watchAdsText;
};

class OutOfEnergyPanelController : public OutOfResourcePanel {
public:
    void Init(EnergyPanelState energyPanelState);

private:
    void OnCreate() override;
    void SetUpUI() override;
    void PairCountDown() const;
    void RefillByVideo();
    void RefillWithCoins();

    Ref<Text> countDownText;
    Ref<Button> buyEnergyButton;
};

class OutOfMoneyPanelController : public OutOfResourcePanel {
public:
    void Init(int moneyNeeded) const;

private:
    void SetUpUI() override;
    void Exchange();
};

class OutOfDiamondPanelController : public OutOfResourcePanel {
public:
    void Init(int diamondNeeded) const;

private:
    void SetUpUI() override;
};

}  // namespace game::meta
