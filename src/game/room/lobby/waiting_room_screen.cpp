/*
 * Shows the waiting room and passes its button presses on to the panel. Wire looks up the parts
 * once, Open ties the buttons to a panel and fills in what is fixed for the room, and ShowSlots
 * redraws the seats and the START button from each list it is given. The name, code, password,
 * size and games are read from CurrentRoomDataHolder, so that has to be filled before Open.
 */
#include "game/room/lobby/waiting_room_screen.h"

#include "game/core/audio/music.h"
#include "game/data/local/local_data.h"
#include "game/kit/notification_controller.h"
#include "game/room/chat/chatting_controller.h"
#include "game/room/lobby/debug_buttons.h"
#include "game/room/lobby/game_image_controller.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/lobby/room_status_ui_controller.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "game/room/status/disconnect_announcer_controller.h"
#include "game/room/status/ui_network_status.h"
#include "platform/engine/preferences.h"
#include "platform/engine/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/shell.h"

namespace game::room {
namespace {

constexpr float kSecondsBeforeStartCalls = 4;
constexpr float kStartPulseScale = 1.08f;
constexpr float kStartPulseSeconds = 0.45f;

void LogEntry() {
    const std::map<JoinRoomType, std::string> events{
        {JoinRoomType::TRAINING, "first_game_waiting_room_by_training"},
        {JoinRoomType::CREATE, "first_game_waiting_room_by_createGame"},
        {JoinRoomType::JOIN, "first_game_waiting_room_by_join"},
        {JoinRoomType::QUICK_PLAY, "first_game_waiting_room_by_quickplay"},
    };
    CoreAnalytic::LogFirstTimeEvent("first_game_waiting_room");
    // at() throws for a join type that the map lacks, so a new JoinRoomType needs an entry there
    // too.
    CoreAnalytic::LogFirstTimeEvent(events.at(CurrentRoomDataHolder::Instance().joinRoomType));

    constexpr int kCountedEntries = 10;
    // The stored count goes on rising, but only the first ten entries are reported: a stored 9
    // sends enter_room_count_10, while a stored 10 becomes 11 and sends nothing.
    const int count = Preferences::Instance().GetInt("enterRoomCount") + 1;
    Preferences::Instance().SetInt("enterRoomCount", count);
    if (count <= kCountedEntries) CoreAnalytic::LogEvent(fmt::format("enter_room_count_{}", count));
}

void CopyRoomCode() {
    Shell::Instance().SetClipboard(CurrentRoomDataHolder::Instance().roomCode);
    NotificationController::Instance()->ShowToastCopied();
}

}  // namespace

void WaitingRoomScreen::Wire(Object& root) {
    auto& screen = root.Add<WaitingRoomScreen>();
    Object& ui = root.Find("Canvas/Panel");
    screen.panelUI = ui;
    screen.controls = ui.Find("Controls");
    screen.startGameBtn = ui.Find<Button>("Controls/Start");
    screen.backButton = ui.Find<Button>("Controls/Back");
    screen.inviteBtn = ui.Find<Button>("Controls/Invite");
    screen.roomNameText = ui.Find<Text>("RoomName/Label");
    screen.roomCodeText = ui.Find<Text>("Info/Code");
    screen.passwordText = ui.Find<Text>("Info/Password");
    screen.runningEdge = root.Find("Canvas/RunningEdge");
    screen.listCharacterGroup = root.Find("Pedestals");
    ui.Find<Button>("Info/Code/Copy").onClick.Subscribe(&screen, CopyRoomCode);

    // A view's position in listRoomUIController is its slot number, which ShowSlots, SlotView and
    // the locking in Open count on, so the views must be added in rising order.
    for (int slot = 0; slot < VadedNetworkManager::kMostSeats; ++slot) {
        screen.listRoomUIController.push_back(RoomPlayerDummyUIController::Wire(
            ui.Find(fmt::format("Slots/Slot{}", slot)), root.Find(fmt::format("Pedestals/Pedestal{}", slot))));
    }
    screen.chattingController = ChattingController::Wire(ui.Find("Controls/Chat"));
    ui.Find("Announcements").Add<RoomStatusUIController>();
    ui.Find("Ping").Add<UINetworkStatus>();
    DisconnectAnnouncerController::Wire(ui.Find("Announcer"));
    Instantiate(DebugRoomScene::Prefab(), {.parent = screen.controls});
}

void WaitingRoomScreen::Open(RoomPanelController& panel) {
    startGameBtn->onClick.Subscribe(&panel, &RoomPanelController::OnStartGameBtnClick);
    backButton->onClick.Subscribe(&panel, &RoomPanelController::OnBackBtnClick);
    inviteBtn->onClick.Subscribe(&panel, &RoomPanelController::OnInviteClick);
    // Friends reach only a room that a server holds, not one on this phone.
    inviteBtn->SetActive(!VadedNetworkManager::Instance()->IsLocalRoom());
    panelUI->Show();
    listCharacterGroup->Show();

    ShowRoomInfo();
    ShowGameList();
    const int seats = CurrentRoomDataHolder::Instance().roomMaxNumberOfPlayer;
    // Locks the seats beyond the room's size: with room for 4, the slots from 4 up are locked. The
    // floor of 1 keeps slot 0 open even when the size is 0.
    for (int slot = VadedNetworkManager::kMostSeats - 1; slot >= std::max(seats, 1); --slot) {
        Log::Info("Lock slot {}", slot);
        listRoomUIController[slot]->ShowLock();
    }
    VadedBackgroundMusicController::Instance()->Play();
    LogEntry();
}

void WaitingRoomScreen::ShowRoomInfo() const {
    const auto& room = CurrentRoomDataHolder::Instance();
    roomNameText->text = room.roomName;
    roomCodeText->SetActive(room.joinRoomType != JoinRoomType::TRAINING && !room.roomCode.empty());
    // Escaping keeps a code that holds markup characters from being read as tags inside the
    // coloured text.
    roomCodeText->text = fmt::format("room code: <color=#3FFFC7>{}</color>", EscapeMarkup(room.roomCode));
    passwordText->SetActive(room.IsPrivateRoom());
    // Whoever came in by the code was never told it.
    passwordText->text = room.roomPassword == GameContainer::kLockedMarker ? "****" : room.roomPassword;
}

void WaitingRoomScreen::ShowGameList() const {
    const auto& room = CurrentRoomDataHolder::Instance();
    if (room.roomType != RoomType::SELECT_GAME || LocalData::GetIsInprogessTutorial()) return;

    Object& listGameGroup = panelUI->Find("Games");
    std::set<const Game*> spawnedGameList;
    for (const std::string& scene : room.listGame) {
        const Game* game = MiniGameManager::Instance().GetGameConfig(scene);
        // The set holds config pointers, so scenes that resolve to the same Game share one icon. A
        // scene without a config is skipped.
        if (!game || !spawnedGameList.insert(game).second) continue;
        Instantiate(room::GameImageController::Recipe(), {.parent = listGameGroup})
            .Find<room::GameImageController>("Icon")
            .Show(*game);
    }
}

void WaitingRoomScreen::ShowSlots(const std::vector<RoomSlotData>& slots) {
    // Runs over the views rather than the given slots, so that a seat whose player has gone is
    // emptied too.
    for (std::size_t index = 0; index < listRoomUIController.size(); ++index) {
        RoomPlayerDummyUIController& view = *listRoomUIController[index];
        index < slots.size() ? view.SetData(slots[index]) : view.ResetData();
    }
    // The front slot stands for the host: START appears only where that slot has authority, and
    // elsewhere the waiting label does. With no slots at all, both stay hidden.
    const bool isOwnStart = !slots.empty() && slots.front().hasAuthority;
    startGameBtn->SetActive(isOwnStart);
    controls->Find("WaitingForHost").SetActive(!isOwnStart && !slots.empty());
    const bool canStart = isOwnStart && slots.size() > 1;
    // exchange sets the flag and returns its old value, so further slot updates do not start a
    // second pulse beside the running one. While canStart is false the flag is not touched.
    if (canStart && !std::exchange(isCallingForStart, true)) StartRoutine(IECallForStart());
}

// Nothing begins until the host presses START, which a newcomer does not know.
Routine WaitingRoomScreen::IECallForStart() {
    co_await Seconds(kSecondsBeforeStartCalls);
    Object& button = startGameBtn->Self();
    // A round is 0.45 s of growing, 0.45 s of shrinking and 0.45 s of rest. The button is checked
    // once a round, so the loop can outlast its hiding by up to 1.35 s.
    while (button.IsActive()) {
        TweenScale(button, Vec3(kStartPulseScale), {.seconds = kStartPulseSeconds, .ease = Ease::InOutSine});
        co_await Seconds(kStartPulseSeconds);
        TweenScale(button, Vec3(1), {.seconds = kStartPulseSeconds, .ease = Ease::InOutSine});
        co_await Seconds(2 * kStartPulseSeconds);
    }
    button.SetLocalScale(Vec3(1));
    // Cleared at the very end, so that a later ShowSlots can set the pulse going again.
    isCallingForStart = false;
}

Ref<RoomPlayerDummyUIController> WaitingRoomScreen::SlotView(int index) const {
    return index >= 0 && index < std::ssize(listRoomUIController) ? listRoomUIController[index] : nullptr;
}

void WaitingRoomScreen::HideControls() const {
    controls->Hide();
}

void WaitingRoomScreen::ShowStaminaCost(int cost, float seconds) const {
    Object& price = panelUI->Find("StaminaCost");
    price.Find<Text>("Label").text = fmt::format("-{}", cost);
    price.Show();
    TweenLocalPosition(price, {0, 120, 0}, {.seconds = seconds});
    // The lambda holds price by reference, so the StaminaCost object has to outlive the tween.
    Tween(price, 1.f, 0.f, [&price](float alpha) { price.Require<Group>().alpha = alpha; },
          {.seconds = seconds, .ease = Ease::InCubic});
}

void WaitingRoomScreen::SetSideButtonsInteractable(bool interactable) const {
    for (const char* path :
         {"Controls/Back", "Controls/Chat/ShowTexts", "Controls/Chat/ShowEmoji", "Controls/Invite", "Info/Code/Copy"}) {
        // A path that is not there, or an object without a Button, is passed over.
        const Ref<Object> found = panelUI->TryFind(path);
        if (const Ref<Button> button = found ? found->GetComponent<Button>() : nullptr)
            button->interactable = interactable;
    }
}

void WaitingRoomScreen::ShowLeaving() const {
    panelUI->Hide();
    // The pedestals and the running edge sit outside Canvas/Panel, so hiding the panel affects
    // neither of them.
    HideListCharacter();
    runningEdge->Show();
}

}  // namespace game::room
