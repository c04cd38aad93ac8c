// The ads policy: when an interstitial may show, and rewarded videos on behalf of whoever grants the reward.
#pragma once

#include <optional>

#include "game/meta/ads/ad_network.h"
#include "game/meta/ads/video_reward.h"

namespace game::meta {

// The remote key "ads_config". Times are seconds; FS is an interstitial and RV a rewarded video.
struct AdsRemoteData {
    int DelayBeforeFirstFS = 30;  // on the first launch
    int DelayBetweenFS = 30;
    int DelayToShowFS = 1;  // after the end board has opened
    int MaxGamesBetweenFS = 3;
    int DelayBetweenRVAndFS = 15;
};
BOOST_DESCRIBE_STRUCT(AdsRemoteData, (),
                      (DelayBeforeFirstFS, DelayBetweenFS, DelayToShowFS, MaxGamesBetweenFS, DelayBetweenRVAndFS))

class AdsManager : public Actor {
public:
    static AdsManager& Instance() { return Service<AdsManager>(); }

    AdsManager();

    // Once the remote configuration has loaded.
    void Init();

    // Counts a finished series, and tells whether an interstitial is due after it. Never before Init.
    bool CountSeries();
    // Shows one unless the player is free of ads or the last ad was too recent.
    void CheckAndShowInterstitialAds();
    // `OnCompleted` gets true after a video that was watched to its end, and false when the adapter reports a skip.
    // It is not called when there is no video, or the player closes it early.
    void ShowRewardAds(VIDEO_REWARD type, std::function<void(bool)> OnCompleted);

    // What the adapter reports.
    void InterstitialAdReadyEvent() { isLoadingInterstitialAds = false; }
    void InterstitialAdLoadFailedEvent();
    void InterstitialAdShowFailedEvent() const;
    void InterstitialAdClickedEvent() const;
    void InterstitialAdClosedEvent();
    void CompleteAdRewarded();
    void RewardedVideoAdSkipped();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdEndedEvent() const;
    void RewardedVideoAdShowFailedEvent(const std::string& description) const;
    void RewardedVideoClickedEvent() const;

    std::unique_ptr<AdNetwork> adn;        // without one there are no ads
    std::optional<AdsRemoteData> adsData;  // from Init on

private:
    void ReadConfiguration();
    void SetNextAdsTime(int delay) { nextAdsTime = Time::Now() + delay; }
    void ShowInterstitialAds();
    Routine IELoadAdData(float delay, bool isFirstLoad);
    void RequestInterstitial();
    void CompleteVideo(bool watched);

    std::function<void(bool)> OnRewardCompleted;
    double nextAdsTime = 0;
    bool isLoadingInterstitialAds = false;
};

}  // namespace game::meta
