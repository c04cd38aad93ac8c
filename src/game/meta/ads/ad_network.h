// What the ads policy needs of an ad service, and the adapter that supplies it.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::meta {

// An adapter reports what becomes of its ads to the handlers of AdsManager.
class AdNetwork : public Referable {
public:
    virtual void init() = 0;
    virtual bool isAdRewardVideoAvailable() const = 0;
    virtual void cacheAdRewardVideo() {}
    virtual void showAdRewardVideo() = 0;
    virtual bool isInterstitialAdsAvailable() const = 0;
    virtual void cacheInterstitialAds() = 0;
    virtual void showInterstitialAds() = 0;
    virtual void appPause(bool paused) = 0;
};

// The section "ads" of the operator's settings.
struct AdSettings {
    std::string androidKey;
    std::string iosKey;
};
BOOST_DESCRIBE_STRUCT(AdSettings, (), (androidKey, iosKey))

// Over cloud::AdService.
class PlaceholderAdNetwork final : public AdNetwork {
public:
    void init() override;
    bool isAdRewardVideoAvailable() const override;
    void showAdRewardVideo() override;
    bool isInterstitialAdsAvailable() const override;
    void cacheInterstitialAds() override;
    void showInterstitialAds() override;
    void appPause(bool paused) override;

private:
    bool listenerAttached = false;
};

}  // namespace game::meta
