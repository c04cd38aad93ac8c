/*
 * Decides when an interstitial may show, and plays rewarded videos for callers that wait on a
 * callback. Init comes first: it reads the delays, starts the adapter and has the first
 * interstitial loaded. After that the adapter's events drive the cycle: closing an ad sets
 * `nextAdsTime`, and closing an interstitial also loads the next one.
 */
#include "game/meta/ads/ads_manager.h"

#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/kit/home_hooks.h"
#include "game/kit/notification_controller.h"
#include "platform/engine/preferences.h"

namespace game::meta {
namespace {

constexpr float kFirstLoadDelay = 0.3f;

// A purpose that is not listed, such as GETDIAMOND, is logged without a "reward" parameter.
constexpr std::pair<VIDEO_REWARD, const char*> kRewardNames[] = {
    {VIDEO_REWARD::GETSTAMINA, "currency_stamina"}, {VIDEO_REWARD::GETCOIN, "currency_gold"},
    {VIDEO_REWARD::UNLOCK_CHARACTER, "item"},       {VIDEO_REWARD::X2GOLD, "currency_x2"},
    {VIDEO_REWARD::X2STAMINA, "currency_x2"},       {VIDEO_REWARD::MYSTERY, "mystery_box"},
};

std::string Location() {
    return HomeHooks::Instance().currentPanel().value_or("endgame");
}

void LogAdEvent(const std::string& name) {
    CoreAnalytic::LogEvent(name, {{"location", Location()}});
}

void LogCountedEvent(const std::string& name, VIDEO_REWARD type = VIDEO_REWARD::NONE) {
    // The bare name is taken: it marks the event as logged.
    const std::string key = name + "_accumulated_count";
    // The count belongs to the event's name alone, so videos for stamina and for gold raise the
    // same one. A stored 4 becomes 5, which is both saved and sent.
    const int count = Preferences::Instance().GetInt(key) + 1;
    Preferences::Instance().SetInt(key, count);

    EventParameters parameters{{"location", Location()}, {"accumulated_count", count}};
    for (const auto& [purpose, reward] : kRewardNames) {
        if (purpose == type) parameters.emplace_back("reward", reward);
    }
    CoreAnalytic::LogEvent(name, parameters);
}

// Whether the ad service took the request.
bool Ask(AdNetwork& network, void (AdNetwork::*request)()) try {
    (network.*request)();
    // This tells only that the call did not throw. Whether an ad loads or shows is reported later
    // by the adapter's events.
    return true;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
}

}  // namespace

AdsManager::AdsManager() {
    Runtime::Current().onPause.Subscribe(this, [this](bool paused) {
        // Checked at each pause, because the adapter is set from outside and may be absent.
        if (adn) adn->appPause(paused);
    });
}

void AdsManager::Init() {
    Log::Info("Init Ads manager");
    // Read even when there is no adapter, since CountSeries needs the configuration too.
    ReadConfiguration();
    if (!adn) return CoreAnalytic::LogFirstTimeEvent("first_flow_init_ads_failed");
    CoreAnalytic::LogFirstTimeEvent("first_flow_init_ads");
    adn->init();
    StartRoutine(IELoadAdData(kFirstLoadDelay, true));
}

void AdsManager::ReadConfiguration() try {
    adsData = ParseJson<AdsRemoteData>(RemoteConfigSDK::Data().ads_config, "ads_config");
    GlobalData& settings = CoreData::Instance().globalData;
    // The exchange clears the first-launch flag and Save keeps it cleared, so later launches use
    // DelayBetweenFS. Parsing comes before it, so a launch with unreadable configuration does not
    // use the flag up.
    SetNextAdsTime(std::exchange(settings.IsFistOpen, false) ? adsData->DelayBeforeFirstFS : adsData->DelayBetweenFS);
    settings.Save();
} catch (const JsonError& error) {
    CoreAnalytic::LogEvent("exception_when_init_ads", {{"init_ads_exception_reason", error.what()}});
    // The defaults stand in, so that the handlers which read the delays still find a value.
    adsData.emplace();
}

Routine AdsManager::IELoadAdData(float delay, bool isFirstLoad) {
    if (delay > 0) co_await Seconds(delay);
    if (adn->isInterstitialAdsAvailable()) {
        isLoadingInterstitialAds = false;
    } else if (!isLoadingInterstitialAds) {
        RequestInterstitial();
    }
    if (isFirstLoad && !adn->isAdRewardVideoAvailable()) adn->cacheAdRewardVideo();
}

void AdsManager::RequestInterstitial() {
    LogAdEvent("fullads_request");
    // Raised before the request, so that an event arriving during the call can still lower it.
    // While it is up, IELoadAdData does not ask again.
    isLoadingInterstitialAds = true;
    if (Ask(*adn, &AdNetwork::cacheInterstitialAds)) return LogCountedEvent("fullads_request_success");
    isLoadingInterstitialAds = false;
    LogCountedEvent("fullads_request_failed");
}

bool AdsManager::CountSeries() {
    if (!adsData) return false;
    int& roundCount = CoreData::Instance().globalData.roundCount;
    // With MaxGamesBetweenFS at 3, two calls raise the count to 1 and 2 and return false; the
    // third reaches 3, starts again from 0 and returns true.
    if (++roundCount < adsData->MaxGamesBetweenFS) return false;
    roundCount = 0;
    return true;
}

void AdsManager::CheckAndShowInterstitialAds() {
    if (FirebasePlayer::Instance().playerData->adsRemoved) return;
    // Logged ahead of the checks below, so it counts chances to show an ad and not ads shown.
    LogAdEvent("fullads_show_ready");
    const GlobalData& settings = CoreData::Instance().globalData;
    if (settings.NoAds || settings.isDebug || !adn) return;
    // An interstitial closed at 100 with a delay of 30 blocks the next until after 130. At 120 the
    // message below gives 10.0, the seconds still to wait.
    if (Time::Now() > nextAdsTime) return ShowInterstitialAds();
    Log::Info("do not show interstitial ads too offten, time elapse from last show: {:.1f}", nextAdsTime - Time::Now());
}

void AdsManager::ShowInterstitialAds() {
    if (adn->isInterstitialAdsAvailable()) {
        return LogAdEvent(Ask(*adn, &AdNetwork::showInterstitialAds) ? "fullads_show" : "fullads_show_failed");
    }
    LogAdEvent("fullads_show_notready");
    Log::Info("Interstitial ads not available, loading...");
    // This chance passes without an ad; the load serves a later one.
    StartRoutine(IELoadAdData(0, false));
}

void AdsManager::InterstitialAdLoadFailedEvent() {
    // Nothing is retried here, but the next IELoadAdData is free to ask again.
    isLoadingInterstitialAds = false;
    LogAdEvent("fullads_request_failed");
}

void AdsManager::InterstitialAdShowFailedEvent() const {
    LogAdEvent("fullads_show_notready");
}

void AdsManager::InterstitialAdClickedEvent() const {
    LogAdEvent("fullads_click");
}

void AdsManager::InterstitialAdClosedEvent() {
    SetNextAdsTime(adsData->DelayBetweenFS);
    StartRoutine(IELoadAdData(0, false));
    LogAdEvent("fullads_finish");
}

void AdsManager::ShowRewardAds(VIDEO_REWARD type, std::function<void(bool)> OnCompleted) {
    LogCountedEvent("videoads_show_ready", type);
    // Replaces the callback of an earlier video that never completed, which is then not called any
    // more.
    OnRewardCompleted = std::move(OnCompleted);
    // In debug mode the reward is granted at once, without a video.
    if (CoreData::Instance().globalData.isDebug) return CompleteVideo(true);
    if (adn && adn->isAdRewardVideoAvailable()) {
        const bool shown = Ask(*adn, &AdNetwork::showAdRewardVideo);
        return LogCountedEvent(shown ? "videoads_show" : "videoads_show_failed", type);
    }
    LogCountedEvent("videoads_show_notready", type);
    Log::Info("Reward video not available");
    NotificationController::Instance()
        ->Initialize()
        .WithNotificationTitle()
        .WithCharacter(PopupCharacterType::SAD)
        .SetText("Reward video not available!")
        .WithSingularButton("Ok")
        .Show();
}

void AdsManager::CompleteVideo(bool watched) {
    // One video pays once, and its callback may ask for the next.
    if (const auto completed = std::exchange(OnRewardCompleted, {})) completed(watched);
}

void AdsManager::CompleteAdRewarded() {
    CompleteVideo(true);
}

void AdsManager::RewardedVideoAdSkipped() {
    Log::Info("REward video skip");
    CompleteVideo(false);
}

void AdsManager::RewardedVideoAdClosedEvent() {
    adn->cacheAdRewardVideo();
    // Replaces whatever wait was set before: a video closed at 200 with the default 15 allows an
    // interstitial after 215.
    SetNextAdsTime(adsData->DelayBetweenRVAndFS);
}

void AdsManager::RewardedVideoAdEndedEvent() const {
    LogCountedEvent("videoads_finish");
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& description) const {
    Log::Info("REward video show error {}", description);
}

void AdsManager::RewardedVideoClickedEvent() const {
    LogCountedEvent("videoads_click");
}

}  // namespace game::meta
