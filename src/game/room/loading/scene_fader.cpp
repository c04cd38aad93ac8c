/*
 * Keeps the ready screen up from one game to the next and tells the server when this client can
 * play. Both Show methods go through Open, which marks the fader as loading and opens the screen.
 * Once that screen names a game, the countdown and a delayed log entry start. The end of the
 * countdown and a press of the ready button both lead to IEReportLoaded, which waits for the next
 * match and then sends the command. HideLoadingCanvas stops all of this and starts the map preview
 * on a server.
 */
#include "game/room/loading/scene_fader.h"

#include "game/core/audio/music.h"
#include "game/core/match/base_game_controller.h"
#include "game/core/match/global_game_manager.h"
#include "game/core/players/base_player_controller.h"
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/local/core_data.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "game/room/loading/waiting_ui_controller.h"
#include "game/room/lobby/waiting_room_screen.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/preferences.h"

namespace game::room {
namespace {

// Used both for the effect on the waiting room screen and for the wait in MinusStaminaEffect, so
// the two end together.
constexpr float kStaminaEffectSeconds = 0.8f;

// The last game's scene lingers behind the ready screen for a moment, and the next one may be slow to come.
bool HasNextMatchLoaded() {
    // IsEndGame rules out the match just finished. The local player controller is part of the test
    // because IEReportLoaded sends its command through it right afterwards.
    const auto game = GlobalGameManager::GameController();
    return game && game->IsClient() && !game->IsEndGame() && GlobalGameManager::LocalPlayerController();
}

Routine IEReportLoaded() {
    // There is no limit on the tries. If the match never comes, only StopAllRoutines in
    // ManualHideLoadingCanvas ends this loop.
    while (!HasNextMatchLoaded()) {
        Log::Info("wait for scene load.");
        co_await Seconds(0.5);
    }
    Log::Info("cmd player ready.");
    GlobalGameManager::LocalPlayerController()->CmdPlayerReadyToHideLoadingCanvas();
}

Routine IELogShown(GameEnum game) {
    // A screen closed within this second logs nothing, as its closing stops the routine.
    co_await Seconds(1);
    const auto& room = CurrentRoomDataHolder::Instance();
    const EventParameters parameters = room.InduceDataForEnterTutorialEvent(game);
    CoreAnalytic::LogEvent(fmt::format("tutorial_show_{}", room.currentGameIndex), parameters);
    CoreAnalytic::LogFirstTimeEvent(fmt::format("first_tutorial_show{}", room.currentGameIndex), parameters);
}

void LogGameStart(GameEnum game) {
    const EventParameters parameters = CurrentRoomDataHolder::Instance().InduceDataForGameStartEvent(game);
    CoreAnalytic::LogEvent("game_start", parameters);
    CoreAnalytic::LogFirstTimeEvent("first_game_start_", parameters);

    const Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey("completeGameCount")) CoreAnalytic::LogFirstTimeEvent("first_game_start_second");
    CoreAnalytic::LogFirstTimeEvent(fmt::format("game_start_count_{}", preferences.GetInt("completeGameCount")));
}

}  // namespace

Template SceneFader::Recipe() {
    return {.wire = [](Object& root) {
        root.name = "SceneFader";
        auto& fader = root.Add<SceneFader>();
        // Without the ready screen newTutorialController stays null. Methods that run on a
        // headless server test it first; IECountDown needs no test, since only an event of that
        // screen starts it.
        if (Runtime::Current().Options().headless) return;
        VadedBackgroundMusicController::Wire(root.AddChild("Music"));
        fader.newTutorialController =
            Instantiate(WaitingUIController::Recipe(), {.parent = root}).Require<WaitingUIController>();
    }};
}

void SceneFader::OnCreate() {
    AwakeSelfDestroy();
    Self().KeepAcrossScenes();
    if (!newTutorialController) return;
    newTutorialController->onGameNamed.Subscribe(this, &SceneFader::AlreadyChoosenGame);
    newTutorialController->OnPlayerReady.Subscribe(this, [this] { StartRoutine(IEReportLoaded()); });
}

void SceneFader::ShowLoadingCanvas(const std::function<void()>& then) {
    if (isLoading) return;
    Open();
    // Runs on a headless server too, where Open does no more than set the flag.
    if (then) then();
}

void SceneFader::ShowNewTutorialScreen(const std::vector<PlayerWaitingInfoData>& entries) {
    // The list goes in before Open, which clears the ready marks and draws the count from it.
    if (newTutorialController) newTutorialController->SetListPlayerData(entries);
    Open();
}

void SceneFader::Open() {
    // Set before the early return, so that a server without a screen also counts as loading and
    // HideLoadingCanvas gets past its guard to start the map preview.
    isLoading = true;
    if (!newTutorialController || !NetworkClient::Active()) return;
    Log::Info("Show New Tutorial!");
    VadedBackgroundMusicController::Instance()->Play();
    if (const auto room = WaitingRoomScreen::Instance()) room->HideListCharacter();
    // Resets GetTimePassed to 0, where it stays while a roulette is still spinning. IECountDown
    // sets it again when the game is named.
    timeCounter = timeWaiting;
    newTutorialController->Open();
}

void SceneFader::AlreadyChoosenGame(GameEnum game) {
    StartRoutine(IECountDown());
    StartRoutine(IELogShown(game));
}

Routine SceneFader::IECountDown() {
    std::string& text = newTutorialController->loadingText->text;
    // Rounding up means 0 is never shown: 9.98 still reads 10, and 0.4 reads 1.
    for (timeCounter = timeWaiting; timeCounter > 0; timeCounter -= Time::Delta()) {
        text = fmt::format("Starts in {} ...", static_cast<int>(std::ceil(timeCounter)));
        co_await NextFrame();
    }
    text.clear();
    if (VadedNetworkManager::Instance()->RoomPlayers().size() >= 2) {
        text = "Waiting for other players...";
        co_await Seconds(1);
    }
    co_await IEReportLoaded();
}

void SceneFader::HideLoadingCanvas(bool force) {
    if (!isLoading && !force) return;
    ManualHideLoadingCanvas();
    const auto game = GlobalGameManager::GameController();
    if (!game) return;
    // A host is server and client at once and goes through both halves; a pure server stops at the
    // next check.
    if (game->IsServer()) game->MapPreviewStart();
    if (!game->IsClient()) return;
    if (const auto music = BackgroundMusicController::Instance()) music->LoadBgSound();
    LogGameStart(game->gameName);
}

void SceneFader::ManualHideLoadingCanvas() {
    isLoading = false;
    // Ends the countdown, the delayed log entry and any report still waiting for a match, so none
    // of them runs on after the screen has closed.
    StopAllRoutines();
    if (!newTutorialController) return;
    newTutorialController->Close();
    // The music object is made together with the ready screen, so the null check above covers it
    // as well.
    VadedBackgroundMusicController::Instance()->Stop();
}

Routine SceneFader::MinusStaminaEffect() {
    if (NetworkClient::Active() && FirebaseSDK::Exists()) {
        const StaminaConfigData config = StaminaConfigDataHolder::Instance().GetStaminaConfigData();
        const bool isTraining = CoreData::Instance().gameConfig.currGameMode == GameMode::LOCAL;
        const int cost = isTraining ? config.singlePlayerGameStaminaCost : config.multiplayerGameStaminaCost;
        FirebasePlayer::Instance().MinusStamina(cost);
        if (const auto room = WaitingRoomScreen::Instance()) room->ShowStaminaCost(cost, kStaminaEffectSeconds);
    }
    // Outside the condition, so the wait is the same whether or not a price was taken.
    co_await Seconds(kStaminaEffectSeconds);
}

}  // namespace game::room
