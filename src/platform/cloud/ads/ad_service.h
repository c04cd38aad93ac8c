// A placeholder for an ad service. Every ad is the same full-screen card, which counts down and can be closed early.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace platform::cloud {

// How a request turns out. Load requests know only the first three.
enum class AdOutcome {
    Usual,        // it loads, or the card comes up
    Fails,        // reported by an event
    Throws,       // the request itself does
    Watched,      // without the card
    ClosedEarly,  // without the card
};

class AdService : public Actor {
public:
    static constexpr int kInterstitialSeconds = 3;
    static constexpr int kVideoSeconds = 5;

    struct AdEvents {
        Event<const std::string&> onShowFailed;
        Event<> onClicked;
        Event<> onEnded;  // it ran to its end
        Event<> onClosed;
    };

    static AdService& Instance();

    // Until it has a key, it has no ads.
    void Init(const std::string& appKey) { initialised = !appKey.empty(); }
    // The countdown stands still meanwhile.
    void SetPaused(bool pause) { paused = pause; }
    bool IsShowing() const { return showing.IsRunning(); }

    // Events follow on later frames. An interstitial is used up by showing it; videos need no loading.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady && !IsShowing(); }
    void ShowInterstitial();
    bool IsVideoAvailable() const { return initialised && hasVideos && !IsShowing(); }
    void ShowVideo();

    AdEvents interstitial;
    AdEvents video;
    Event<> onInterstitialReady;
    Event<> onInterstitialLoadFailed;
    Event<> onVideoRewarded;

    // For tests: the outcomes of the next requests. With none left, they are the usual.
    std::deque<AdOutcome> loadScript;
    std::deque<AdOutcome> showScript;
    bool hasVideos = true;

private:
    void Show(AdEvents& events);
    Routine IEShow(AdEvents* events, AdOutcome outcome);
    // Whether it ran to its end.
    Task<bool> IERunCard(AdEvents* events);

    RoutineHandle showing;
    bool initialised = false;
    bool paused = false;
    bool interstitialReady = false;
};

}  // namespace platform::cloud
