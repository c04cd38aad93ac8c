/*
 * Runs the ready screen for one game after another from a list of participants that outlasts each
 * of them. Open clears the last game's traces and ready marks, then either names the game at once
 * or lets the roulette do so through onChosen. Both ways end in SetGame, which fills in the texts,
 * raises onGameNamed for the fader's countdown and lets the bots turn ready. Changes to
 * ListPlayerData are followed by SetDataToUI, which redraws the count.
 */
#include "game/room/loading/waiting_ui_controller.h"

#include "game/data/local/local_data.h"
#include "game/data/local/tutorial_hooks.h"
#include "game/room/loading/random_game_preview.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {
namespace {

constexpr Color colorReaddy = Color::Hex(0x9BF25E);
constexpr Color colorNotReaddy = Color::Hex(0xFFFFFF);

// Gives up connecting, ends the session and closes the screen. The close goes through the fader,
// so its countdown and its wait for the match stop too.
void QuitWhenStuck() {
    const auto manager = VadedNetworkManager::Instance();
    manager->backToHomeReason = BackToHomeReason::QUIT_GAME;
    manager->StopTryingConnect();
    manager->StopSession();
    CoreAnalytic::LogEvent("quit_at_tutorial");
    SceneFader::Instance()->ManualHideLoadingCanvas();
}

}  // namespace

void WaitingUIController::Wire(Object& root) {
    auto& screen = root.Add<WaitingUIController>();
    screen.txtGameName = root.Find<Text>("Window/GameName/Label");
    screen.txtInsTruction = root.Find<Text>("Window/Instruction");
    screen.video = root.Find<SceneView>("Window/Video/Frame/View");
    screen.txtplayer = root.Find<Text>("Count/Label");
    screen.loadingText = root.Find<Text>("Countdown");
    screen.readyButton = root.Find<Button>("Ready");
    screen.quitWhenStuckbtn = root.Find<Button>("QuitWhenStuck");
    screen.randomGamePanel = root.Find("Roulette");

    screen.readyButton->onClick.Subscribe(&screen, &WaitingUIController::ReadyBtnClick);
    screen.quitWhenStuckbtn->onClick.Subscribe(&screen, QuitWhenStuck);
    // The roulette reports its card to the same SetGame that Open calls directly, so a drawn game
    // and a known one are handled alike from there on.
    RandomGamePreview::Wire(*screen.randomGamePanel, root.Find("Window/Video"))
        .onChosen.Subscribe(&screen, &WaitingUIController::SetGame);
}

Ref<WaitingUIController> WaitingUIController::Instance() {
    const auto fader = SceneFader::Instance();
    return fader ? fader->NewTutorialController() : nullptr;
}

void WaitingUIController::SetListPlayerData(std::vector<PlayerWaitingInfoData> entries) {
    ListPlayerData = std::move(entries);
    SetDataToUI();
}

void WaitingUIController::Open() {
    // Removes the previous game's name, controls and demo first. The empty name makes IsGameNamed
    // false until SetGame runs.
    Close();
    for (PlayerWaitingInfoData& entry : ListPlayerData) entry.isReady = false;
    SetDataToUI();
    Show();
    StartRoutine(IEOfferButtons());

    const std::optional<GameEnum> title = VadedNetworkManager::Instance()->CurrentGameEnum();
    // With no name, onGameNamed is not raised and no countdown starts. The buttons are offered all
    // the same, so the player can still leave.
    if (!title) return Log::Warning("The next game of the series is not known here, and the ready screen names none");
    const bool isDrawn = CurrentRoomDataHolder::Instance().roomType == RoomType::RANDOM_GAME;
    // The game is named directly unless the room draws its games or the tutorial is in progress;
    // in those two cases the roulette spins first.
    if (!isDrawn && !LocalData::GetIsInprogessTutorial()) return SetGame(*title);
    randomGamePanel->Require<RandomGamePreview>().Spin(*title);
}

void WaitingUIController::Close() {
    Hide();
    randomGamePanel->Hide();
    ClearTutorial();
    loadingText->text.clear();
}

Routine WaitingUIController::IEOfferButtons() {
    quitWhenStuckbtn->Hide();
    // ReadyBtnClick leaves the button disabled and its "Done" mark showing, so both are put back
    // here for each game.
    readyButton->interactable = false;
    readyButton->Self().Find("Done").Hide();
    co_await Seconds(kReadyButtonDelay);
    readyButton->interactable = true;
    TutorialHooks& tutorial = TutorialHooks::Instance();
    // The tutorial moves on only now, when the button can be pressed, and only from steps 5 to 7.
    if (const int step = tutorial.stepUnderWay(); step >= 5 && step <= 7) tutorial.nextStep();
    // The first wait is taken off: 3 seconds, then 32 - 3 = 29 more, so the way out appears 32
    // seconds after opening.
    co_await Seconds(timeCountAsStuck - kReadyButtonDelay);
    quitWhenStuckbtn->Show();
}

void WaitingUIController::SetGame(GameEnum title) {
    currGame = title;
    const Game* game = MiniGameManager::Instance().FindGameConfig(title);
    // A title without a configuration still gets a name and still raises onGameNamed, so the
    // countdown runs; only the tutorial part is left out.
    txtGameName->text = game ? game->gameDisplayName : "DEFAULT GAME";
    StartRoutine(AllBotReady());
    onGameNamed(title);
    if (game) ShowTutorial(*game);
}

void WaitingUIController::ShowTutorial(const Game& game) {
    txtInsTruction->text = game.instruction;
    // Where nothing is drawn, the instruction text is set but no controls or demo are
    // instantiated.
    if (!Runtime::Current().Options().drawn) return;
    if (!game.controlsPrefab.empty()) {
        controls = Instantiate({game.controlsPrefab}, {.parent = Self().Find("Window/Controls/Picture")});
    }
    // A game with a demo shows it live through the demo's camera, so the still picture is emptied.
    // Without a demo, the preview picture is used and the method ends below.
    video->Self().Require<Image>().sprite = game.demo ? "" : game.gamePreview;
    if (!game.demo) return;
    // Not below the canvas, whose layout has no business with it.
    demo = Instantiate(game.demo, {.parent = Self().Parent()});
    video->camera = demo->GetComponentInChildren<Camera>();
}

void WaitingUIController::ClearTutorial() {
    txtGameName->text.clear();
    txtInsTruction->text.clear();
    if (controls) controls->Destroy();
    if (demo) demo->Destroy();
}

void WaitingUIController::ReadyBtnClick() {
    const auto& room = CurrentRoomDataHolder::Instance();
    CoreAnalytic::LogFirstTimeEvent("first_ready_click");
    CoreAnalytic::LogEvent(fmt::format("tutorial_round_confirm_{}", room.currentGameIndex),
                           room.InduceDataForTutorialConfirmEvent(currGame, SceneFader::Instance()->GetTimePassed()));

    // Prevents a second click for the same game.
    readyButton->interactable = false;
    readyButton->Self().Find("Done").Show();
    SetReady(VadedNetworkManager::Instance()->uniqLocalPlayerId, false);
    // The fader answers this by waiting for the match and reporting the player. The SetReady above
    // changes only the list on this device.
    OnPlayerReady();
    TutorialHooks::Instance().whenReadyClick();
}

Routine WaitingUIController::AllBotReady() {
    co_await Seconds(1);
    // A copy, because players may quit or the list be replaced during the waits below. SetReady
    // looks each id up in the live list, so a bot that has gone matches nothing.
    std::vector<PlayerWaitingInfoData> entries = ListPlayerData;
    Random::Shuffle(entries);
    for (const PlayerWaitingInfoData& entry : entries) {
        if (!entry.isBot) continue;
        SetReady(entry.uniqId, false);
        Log::Info("Send to all bot ready!!!!");
        co_await Seconds(Random::Value());
    }
}

void WaitingUIController::SetReady(PlayerId id, bool forceBots) {
    for (PlayerWaitingInfoData& entry : ListPlayerData) {
        // With forceBots, every bot turns ready along with the given player. An id that is not on
        // the list marks nobody.
        if (entry.uniqId == id || (forceBots && entry.isBot)) entry.isReady = true;
    }
    SetDataToUI();
}

void WaitingUIController::PlayerQuit(PlayerId id) {
    Log::Info("Player quit, id: {}", id);
    // The total shrinks as well: if one who was not ready leaves at 2/4, the count becomes 2/3.
    std::erase_if(ListPlayerData, [&](const auto& entry) { return entry.uniqId == id; });
    SetDataToUI();
}

PlayerId WaitingUIController::GetIdOfErrorPlayer() const {
    const auto players = VadedNetworkManager::Instance()->RoomPlayers();
    // Searched from the end, so with several missing people the last on the list is returned. Bots
    // are passed over.
    for (const PlayerWaitingInfoData& entry : ListPlayerData | std::views::reverse) {
        const auto isTheirs = [&](const auto& player) { return player->uniquePlayerId == entry.uniqId; };
        if (!entry.isBot && std::ranges::none_of(players, isTheirs)) return entry.uniqId;
    }
    return 0;
}

void WaitingUIController::SetDataToUI() const {
    if (ListPlayerData.empty()) return;
    const auto ready = std::ranges::count(ListPlayerData, true, &PlayerWaitingInfoData::isReady);
    txtplayer->text = fmt::format("{}/{}", ready, ListPlayerData.size());
    // With four participants, 3/4 keeps the plain colour and 4/4 takes colorReaddy. An empty list
    // never gets here, so 0/0 does not pass for complete.
    txtplayer->color = ready == std::ssize(ListPlayerData) ? colorReaddy : colorNotReaddy;
}

}  // namespace game::room
