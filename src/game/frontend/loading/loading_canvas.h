// Covers the time from a sign-in to the home screen, at start-up and whenever the player changes account. It follows
// LoadingEvents, and outlives the scenes.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::frontend {

class LoadingCanvas : public Singleton<LoadingCanvas> {
public:
    static constexpr float maxTimeLoading = 10;

    static Template Recipe();

    // Does nothing while it is up.
    void ShowLoading();
    // Also stops the time-out.
    void HideLoading();
    // The first step is the sign-in, the second the player's records.
    void CompleteStep();

protected:
    void OnCreate() override;

private:
    enum class State { Idle, Steps, BundleWait, Entering, TimedOut };

    static constexpr int loadingStep = 2;
    static constexpr float loadingSpeed = 3;  // bars a second

    void OnUpdate() override;
    void CheckAndDownloadAssetBundle();
    // Tells whether the bar is full.
    bool MoveBar(float speed) const;
    void TimeOut();
    Routine IEWaitForDownloadBundle();
    // Once the player has answered the notice.
    Routine IERetryDownload();
    void CompleteLoading();
    Routine LoadOfflineScene();

    Ref<Object> loadingPanel;
    Ref<Object> cover;
    Ref<Box> loadingBarImg;
    Ref<Text> txtLoading;

    State state = State::Idle;
    float targetPercent = 0;
    int currStepDone = 0;
    float timeCounter = 0;
    Stopwatch sinceShown;
};

}  // namespace game::frontend
