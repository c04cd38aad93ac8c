/*
 * Plays ads as routines and reports how they went through events. A load settles after a short
 * delay, while a show either counts down a card or follows a scripted outcome. The showing handle
 * is shared by both kinds of ad, so while one runs neither kind is available.
 */
#include "platform/cloud/ads/ad_service.h"

#include "platform/engine/runtime.h"
#include "platform/engine/template.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace platform::cloud {
namespace {

constexpr double kLoadSeconds = 0.2;

AdOutcome TakeOutcome(std::deque<AdOutcome>& script) {
    if (script.empty()) return AdOutcome::Usual;
    const AdOutcome outcome = script.front();
    // The entry is removed before the throw, so a refused request uses up its own outcome and the
    // next request gets the following one.
    script.pop_front();
    if (outcome == AdOutcome::Throws) throw std::runtime_error("the ad service refused the request");
    return outcome;
}

}  // namespace

AdService& AdService::Instance() {
    return Service<AdService>();
}

void AdService::LoadInterstitial() {
    // The script is read first, so a request uses up an entry even before Init. The result is
    // fixed here, and a key given during the delay does not change it.
    const bool loads = TakeOutcome(loadScript) != AdOutcome::Fails && initialised;
    Invoke(kLoadSeconds, [this, loads] {
        interstitialReady = loads;
        loads ? onInterstitialReady() : onInterstitialLoadFailed();
    });
}

void AdService::ShowInterstitial() {
    if (!IsInterstitialReady()) throw std::logic_error("no interstitial is ready");
    Show(interstitial);
    // Cleared after Show returns, so a request that throws leaves the interstitial ready.
    interstitialReady = false;
}

void AdService::ShowVideo() {
    if (!IsVideoAvailable()) throw std::logic_error("no video is available");
    Show(video);
}

void AdService::Show(AdEvents& events) {
    // The outcome is taken before the routine starts, so a scripted throw reaches the caller
    // directly.
    showing = StartRoutine(IEShow(&events, TakeOutcome(showScript)));
}

Routine AdService::IEShow(AdEvents* events, AdOutcome outcome) {
    // Waiting a frame lets the caller finish, and lets showing be assigned, before any event is
    // raised.
    co_await NextFrame();
    bool ended = outcome == AdOutcome::Watched;
    if (outcome == AdOutcome::Usual) ended = co_await IERunCard(events);
    // Cleared before the events, so that a handler may start the next ad at once.
    showing = {};
    if (outcome == AdOutcome::Fails) co_return events->onShowFailed("the ad could not be played");
    if (ended) events->onEnded();
    // The reward comes between onEnded and onClosed, and only for a video that ran to its end.
    if (ended && events == &video) onVideoRewarded();
    events->onClosed();
}

Task<bool> AdService::IERunCard(AdEvents* events) {
    const float length = events == &video ? kVideoSeconds : kInterstitialSeconds;
    Object& card = Instantiate({"ads/card"});
    // A scene change would otherwise take the card away while the loop below still uses it.
    card.KeepAcrossScenes();
    card.Find("RewardHint").SetActive(events == &video);
    card.Find<ui::Button>("Poster").onClick.Subscribe(this, [events] { events->onClicked(); });
    card.Find<ui::Button>("CloseAd").onClick.Subscribe(this, [&card] { card.Hide(); });

    // The loop ends when time runs out or the close button hides the card. With 2.3 of 5 seconds
    // left, the text shows 3 and the ring is 0.46 full; closing then returns false. Unscaled time
    // keeps the countdown independent of the game's time scale.
    float left = length;
    while (left > 0 && card.IsActive()) {
        card.Find<ui::Text>("Countdown/Seconds").text = std::to_string(static_cast<int>(std::ceil(left)));
        card.Find<ui::Box>("Countdown/Ring").fill = left / length;
        co_await NextFrame();
        if (!paused) left -= Time::UnscaledDelta();
    }
    card.Destroy();
    co_return left <= 0;
}

}  // namespace platform::cloud
