/*
 * Adapts the cloud ad service to the AdNetwork interface. Requests pass straight through to the
 * service, while what becomes of an ad comes back later through signals, which init connects to
 * the handlers of AdsManager.
 */
#include "game/meta/ads/ad_network.h"

#include "game/meta/ads/ads_manager.h"
#include "platform/cloud/ads/ad_service.h"
#include "platform/engine/settings.h"

namespace game::meta {

using cloud::AdService;

void PlaceholderAdNetwork::init() {
    // The exchange yields the old value: false on the first call, which goes on, and true on later
    // ones, which leave. Subscribing twice would run each handler twice, so that one finished
    // video would be counted as two.
    if (std::exchange(listenerAttached, true)) return;
    AdService& service = AdService::Instance();
    service.Init(Settings::Instance().Section<AdSettings>("ads").androidKey);

    AdsManager* policy = &AdsManager::Instance();
    service.onInterstitialReady.Subscribe(policy, &AdsManager::InterstitialAdReadyEvent);
    service.onInterstitialLoadFailed.Subscribe(policy, &AdsManager::InterstitialAdLoadFailedEvent);
    service.interstitial.onShowFailed.Subscribe(policy, &AdsManager::InterstitialAdShowFailedEvent);
    service.interstitial.onClicked.Subscribe(policy, &AdsManager::InterstitialAdClickedEvent);
    service.interstitial.onClosed.Subscribe(policy, &AdsManager::InterstitialAdClosedEvent);
    // The reward has a signal of its own. Closing a video only sets the next interstitial's time
    // and asks for another video, so a player who closes early is not paid by it.
    service.onVideoRewarded.Subscribe(policy, &AdsManager::CompleteAdRewarded);
    service.video.onShowFailed.Subscribe(policy, &AdsManager::RewardedVideoAdShowFailedEvent);
    service.video.onClicked.Subscribe(policy, &AdsManager::RewardedVideoClickedEvent);
    service.video.onEnded.Subscribe(policy, &AdsManager::RewardedVideoAdEndedEvent);
    service.video.onClosed.Subscribe(policy, &AdsManager::RewardedVideoAdClosedEvent);
}

bool PlaceholderAdNetwork::isAdRewardVideoAvailable() const {
    return AdService::Instance().IsVideoAvailable();
}

void PlaceholderAdNetwork::showAdRewardVideo() {
    AdService::Instance().ShowVideo();
}

bool PlaceholderAdNetwork::isInterstitialAdsAvailable() const {
    return AdService::Instance().IsInterstitialReady();
}

void PlaceholderAdNetwork::cacheInterstitialAds() {
    AdService::Instance().LoadInterstitial();
}

void PlaceholderAdNetwork::showInterstitialAds() {
    AdService::Instance().ShowInterstitial();
}

void PlaceholderAdNetwork::appPause(bool paused) {
    AdService::Instance().SetPaused(paused);
}

}  // namespace game::meta
