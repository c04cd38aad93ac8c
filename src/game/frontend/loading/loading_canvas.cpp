/*
 * Runs the loading panel as a small state machine driven by LoadingEvents. ShowLoading leaves Idle
 * for Steps, CompleteStep raises targetPercent, and OnUpdate moves the bar towards it until it is
 * full. If the asset bundle is not loaded when the last step is done, IEWaitForDownloadBundle
 * takes the bar over from OnUpdate. Both ways end in CompleteLoading, which loads the next scene,
 * after which HideLoading returns to Idle.
 */
#include "game/frontend/loading/loading_canvas.h"

#include "game/core/match/scene_name.h"
#include "game/data/analytics/core_analytic.h"
#include "game/kit/loading_events.h"
#include "game/kit/notification_controller.h"
#include "game/room/content/frolix_asset_bundle_manager.h"
#include "platform/engine/scenes.h"

namespace game::frontend {
namespace {

constexpr char LOADING[] = "Loading...";
constexpr char DOWNLOADING_BUNDLE[] = "Downloading assets...";
constexpr char PROCESSING[] = "Processing data...";
constexpr char ENTERING[] = "Entering game...";

}  // namespace

Template LoadingCanvas::Recipe() {
    return {"home/loading", [](Object& root) {
                auto& canvas = root.Add<LoadingCanvas>();
                canvas.isDontDestroy = true;
                canvas.loadingPanel = root.Find("Panel");
                canvas.cover = root.Find("Panel/Cover");
                canvas.loadingBarImg = root.Find<Box>("Panel/Bar/Fill");
                canvas.txtLoading = root.Find<Text>("Panel/Status");
                canvas.loadingPanel->Hide();
            }};
}

void LoadingCanvas::OnCreate() {
    Singleton::OnCreate();
    LoadingEvents& events = LoadingEvents::Instance();
    events.onShowLoading.Subscribe(this, &LoadingCanvas::ShowLoading);
    events.onHideLoading.Subscribe(this, &LoadingCanvas::HideLoading);
    events.onCompleteStep.Subscribe(this, &LoadingCanvas::CompleteStep);
}

void LoadingCanvas::ShowLoading() {
    if (state != State::Idle) return;
    txtLoading->text = LOADING;
    CoreAnalytic::LogEvent("loading_request");
    CoreAnalytic::LogFirstTimeEvent("first_flow_loading_show");
    sinceShown.Restart();
    // The first scene's title card is the better picture.
    cover->SetActive(Scenes::Instance().ActiveName() != SceneName::INIT_SCENE);
    loadingPanel->Show();
    state = State::Steps;
    targetPercent = timeCounter = 0;
    currStepDone = 0;
    // By now the device knows its back-end.
    CheckAndDownloadAssetBundle();
}

void LoadingCanvas::HideLoading() {
    // Idle is set nowhere else, so after a time-out a later ShowLoading does nothing either, and
    // the notice stays as it is.
    if (state == State::TimedOut) return;
    state = State::Idle;
    // This also ends a bundle wait or a scene load in progress. LoadOfflineScene is itself such a
    // routine, so it calls HideLoading last.
    StopAllRoutines();
    loadingBarImg->fill = 0;
    loadingPanel->Hide();
}

void LoadingCanvas::CompleteStep() {
    if (state != State::Steps || currStepDone == loadingStep) return;
    Log::Info("Complete step {}", targetPercent);
    // The cast keeps the fraction: the first step gives 1 / 2 = 0.5 and the second 1, where whole
    // numbers would give 0 for the first.
    targetPercent = static_cast<float>(++currStepDone) / loadingStep;
    CoreAnalytic::LogFirstTimeEvent(currStepDone == 1 ? "first_flow_loading_step1_done"
                                                      : "first_flow_loading_step2_done");
    if (currStepDone < loadingStep) return;
    Log::Info("New loading percent: {}", targetPercent);
    // With the bundle loaded, the state stays Steps and OnUpdate finishes the bar. Otherwise the
    // routine must take over, as a full bar would enter the game without the bundle.
    if (!FrolixAssetBundleManager::Instance().IsLoadedGameBundle()) StartRoutine(IEWaitForDownloadBundle());
}

void LoadingCanvas::CheckAndDownloadAssetBundle() {
    auto& bundles = FrolixAssetBundleManager::Instance();
    const bool wasOnDevice = bundles.HasDownLoadBundle();
    const Future<bool> loaded = bundles.LoadBundle();
    if (wasOnDevice) return Log::Info("Asset bundle has loaded!");
    CoreAnalytic::LogFirstTimeEvent("first_open_start_download_bundle");
    CoreAnalytic::LogEvent("start_download_bundle");
    Log::Info("Asset bundle start download!");
    loaded.Then(this, [](bool isLoaded) {
        if (!isLoaded) return;
        Log::Info("Asset bundle download complete");
        CoreAnalytic::LogEvent("complete_download_bundle");
    });
}

void LoadingCanvas::OnUpdate() {
    if (state != State::Steps) return;
    timeCounter += Time::Delta();
    // The counter is not reset between steps, so both steps and the bar's movement share the 10
    // seconds.
    if (timeCounter > maxTimeLoading) return TimeOut();
    if (MoveBar(loadingSpeed)) CompleteLoading();
}

bool LoadingCanvas::MoveBar(float speed) const {
    // The target caps the fill, so the bar is full only once the target is 1. At 3 bars a second,
    // 0 to 0.5 takes about 0.17 seconds.
    loadingBarImg->fill = std::min(loadingBarImg->fill + speed * Time::Delta(), targetPercent);
    return loadingBarImg->fill >= 1;
}

void LoadingCanvas::TimeOut() {
    state = State::TimedOut;
    CoreAnalytic::LogEvent("loading_request_failed");
    CoreAnalytic::LogFirstTimeEvent("first_flow_loading_timeout");
    NotificationController::Instance()
        ->Initialize()
        .SetText("Network connection not found")
        .WithNotificationTitle()
        .WithCharacter(PopupCharacterType::SAD)
        .WithSingularButton("Quit", [] { Runtime::Current().RequestQuit(); })
        .Show();
}

// The download has the bar's last third, and no time-out.
Routine LoadingCanvas::IEWaitForDownloadBundle() {
    state = State::BundleWait;
    CoreAnalytic::LogFirstTimeEvent("first_open_wait_bundle_downloading");
    const auto& bundles = FrolixAssetBundleManager::Instance();
    // MoveBar stands first so that it runs on each pass: behind the bundle check, || would skip it
    // and the bar would stand still during the download.
    while (!MoveBar(loadingSpeed / 2) || !bundles.IsLoadedGameBundle()) {
        // Half a download gives (0.5 + 2) / 3 = 0.83. A finished one gives 1 even before the
        // bundle is loaded, and a full bar then changes the text to PROCESSING.
        targetPercent = bundles.IsLoadedGameBundle() ? 1 : (bundles.GetDownloadPercent() + 2) / 3;
        txtLoading->text = loadingBarImg->fill < 1 ? DOWNLOADING_BUNDLE : PROCESSING;
        co_await NextFrame();
        if (bundles.InfoStatus() == AssetPackInfoStatus::PACKSTATUS_ERROR) co_await IERetryDownload();
    }
    CoreAnalytic::LogFirstTimeEvent("first_open_complete_bundle_downloading");
    CompleteLoading();
}

Routine LoadingCanvas::IERetryDownload() {
    NotificationController::Instance()->ShowNetworkNotification();
    // The wait loop is suspended here until the notice is closed, so an error raises one notice
    // and not one for each frame.
    co_await Until([] { return !NotificationController::Instance()->IsActive(); });
    CheckAndDownloadAssetBundle();
}

void LoadingCanvas::CompleteLoading() {
    // Set first, as OnUpdate would otherwise see a full bar again on the next frame and load the
    // scene twice.
    state = State::Entering;
    txtLoading->text = ENTERING;
    StartRoutine(LoadOfflineScene());
    CoreAnalytic::LogEvent("loading_request_success");
    CoreAnalytic::LogFirstTimeEvent("first_flow_loading_request_success");
}

Routine LoadingCanvas::LoadOfflineScene() {
    co_await Scenes::Instance().Load(SceneName::OFFLINE_SCENE);
    CoreAnalytic::LogEvent("loading_time", {{"time", static_cast<int>(sinceShown.Elapsed())}});
    CoreAnalytic::LogFirstTimeEvent("first_flow_home_screen_appear");
    CoreAnalytic::LogEvent("home_screen_appear");
    HideLoading();
}

}  // namespace game::frontend
