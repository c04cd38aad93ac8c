/*
 * Takes the player from arriving on the home panel to the start of a series. OnStart binds the
 * buttons, begins polling the connection and settles account data before the tutorial and the
 * daily reward. Each way into a series must pass its checks before it records the game mode in
 * CoreData; quick play and training also record how the room is joined. Control then goes to quick
 * play, to another panel or to a local host.
 */
#include "game/frontend/home/main_menu.h"

#include "game/core/audio/music.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/config/config_records.h"
#include "game/data/local/core_data.h"
#include "game/data/local/local_data.h"
#include "game/frontend/home/account_link.h"
#include "game/frontend/home/online_gate.h"
#include "game/frontend/home/ui_sequence_controller.h"
#include "game/frontend/tutorial/tutorial_manager.h"
#include "game/kit/notification_controller.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/net/net.h"

namespace game::frontend {
namespace {

constexpr float kGreetingDelay = 0.5f;

void AskToQuit() {
    NotificationController::Instance()
        ->Initialize()
        .WithCharacter(PopupCharacterType::SAD)
        .WithTitle("ARE YOU SURE?")
        .SetText("Do you want to quit?")
        .WithGreenButton("No")
        .WithRedButton("Yes", [] { Runtime::Current().RequestQuit(); })
        .Show();
}

}  // namespace

void MainMenu::OnStart() {
    if (NetworkClient::Active()) CoreAnalytic::LogFirstTimeEvent("first_mm_loaded_success");
    if (const auto music = VadedBackgroundMusicController::Instance()) music->Stop();
    // A phone draws and offers the built-in list, whatever the servers are told.
    RemoteConfigSDK::Data().list_game = RemoteConfigData().list_game;
    // Subscribes the button handlers, so it belongs in OnStart and not in anything that runs
    // again: a second call would subscribe them twice.
    SetupUI();
    // Polled every second, starting at once, so the offline mark follows a connection that drops
    // or returns while the player stays here.
    InvokeRepeating(0, 1, [this] { panel->Find("Offline").SetActive(!IsOnline()); });
    // Goes before CheckShowTutorial, which reads the coin count: guest coins taken over here
    // without a question already mark the player as no newcomer.
    ChooseDataAfterAccountLink();
    Invoke(kGreetingDelay, [this] { playAnimationOnClickController->PlayAnimation(); });
    CheckShowTutorial();
    shopButtons->CheckBtnDaily();
    ShopButtons::CheckShowDailyReward();
}

// A headless run skips all of this. Otherwise any one sign of earlier play ends the tutorial for
// good: a single coin is enough, while a player with no coins and neither local flag set is shown
// it.
void MainMenu::CheckShowTutorial() {
    if (Runtime::Current().Options().headless) return;
    // Saved before hasPlayed is worked out, so that a finished start counts in this same check.
    if (TutorialSettings::Current().startDone) LocalData::SaveCompleteTutorialDone(true);
    const bool hasPlayed = FirebasePlayer::Instance().GetCurrCoin() > 0 || LocalData::GetIsCompleteTutorialDone() ||
                           LocalData::GetIsCompleteTutorial();
    const auto tutorial = TutorialManager::Instance();
    // A scene without a TutorialManager takes the same path as an experienced player.
    if (hasPlayed || !tutorial) return TutorialManager::CompleteTutorial();
    tutorial->actionWhenNeedShowChar.Subscribe(this, [] {});
    tutorial->StartShowTutorial();
}

void MainMenu::SetupUI() {
    auto& quickPlayButton = panel->Find<Button>("Buttons/Play");
    quickPlayButton.onClick.Subscribe(this, [this] {
        CoreAnalytic::LogEvent("qg_request");
        CoreAnalytic::LogFirstTimeEvent("first_quick_play");
        OnButtonQuickPlayClick();
    });
    // Filled in once, so a cost of 5 reads "x5" until the scene is built again; the gate reads the
    // cost afresh at each press.
    quickPlayButton.Self().Find<Text>("Cost/Amount").text =
        fmt::format("x{}", StaminaConfigData::Current().multiplayerGameStaminaCost);

    // The same quick play, left out of the counts of players' requests: for a device in debug mode.
    auto& customButton = panel->Find<Button>("ShopButtons/Right/QuickPlay");
    customButton.Self().SetActive(CoreData::Instance().globalData.isDebug);
    customButton.onClick.Subscribe(this, [this] { OnButtonQuickPlayClick(); });

    Object& modes = panel->Find("Buttons/Modes");
    auto& singlePlayerButton = modes.Find<Button>("Training");
    // The flag is read at the press, not at setup, so a later change to it still counts. The
    // PickGames button below leads to the choice whatever the flag says.
    singlePlayerButton.onClick.Subscribe(
        this, [] { OnButtonTrainingClick(CoreData::Instance().globalData.isEnableChooseGame); });
    modes.Find<Button>("PickGames").onClick.Subscribe(this, [] { OnButtonTrainingClick(true); });
    modes.Find<Button>("Multiplayer").onClick.Subscribe(this, OnButtonCustomClick);

    auto& backKey = panel->Require<BackHandler>();
    // While a tutorial is under way, the back key does not bring up the question about quitting.
    backKey.when = [] { return !TutorialManager::IsUnderWay(); };
    backKey.onBack.Subscribe(this, AskToQuit);
}

void MainMenu::OnButtonQuickPlayClick() const {
    // Nothing shared is written before the gate passes, so a refused press leaves the previous
    // mode and room type alone.
    if (!PassOnlineGate()) return;
    // The series costs what the gate asked for, wherever it ends up being hosted.
    CoreData::Instance().gameConfig.currGameMode = GameMode::MULTIPLAYER;
    auto& room = CurrentRoomDataHolder::Instance();
    // Both are set before FindingRoom starts the search. RANDOM_GAME is also what keeps a
    // TwoStateButton locked in the room.
    room.joinRoomType = JoinRoomType::QUICK_PLAY;
    room.roomType = RoomType::RANDOM_GAME;
    quickPlayModeController->FindingRoom();
}

void MainMenu::OnButtonCustomClick() {
    // Logged ahead of the gate, so requests that it turns away are counted too.
    CoreAnalytic::LogFirstTimeEvent("first_custom");
    CoreAnalytic::LogEvent("cg_request");
    if (!PassOnlineGate()) return;
    CoreData::Instance().gameConfig.currGameMode = GameMode::MULTIPLAYER;
    const auto sequence = UISequenceController::Instance();
    sequence->ChangeTo(*sequence->multiPlayerPanel, UIState::Multiplayer);
    GameScoreManager::Instance().Reset();
}

// Stamina is the only check: a local series does not go through PassOnlineGate, so it can start
// without a network.
void MainMenu::OnButtonTrainingClick(bool chooseGames) {
    CoreAnalytic::LogFirstTimeEvent("first_training");
    const int cost = StaminaConfigData::Current().singlePlayerGameStaminaCost;
    if (!StaminaConfigDataHolder::Instance().CheckStamina(cost, true)) return;
    CoreData::Instance().gameConfig.currGameMode = GameMode::LOCAL;
    CurrentRoomDataHolder::Instance().joinRoomType = JoinRoomType::TRAINING;
    // With no games chosen, the local room is hosted at once and the training panel is not opened.
    if (!chooseGames) return VadedNetworkManager::Instance()->HostLocalRoom({});
    const auto sequence = UISequenceController::Instance();
    sequence->ChangeTo(*sequence->singlePlayerPanel, UIState::Training);
}

}  // namespace game::frontend
