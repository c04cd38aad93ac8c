/*
 * Collects a room's settings and asks for the room. OnStart builds the form, the seat buttons and
 * the game picker. A click on create or a submit in the form runs the checks, drafts the room and
 * hands it to IECreateRoom, which waits for a code before it sends the request.
 */
#include "game/frontend/rooms/create_room_panel_controller.h"

#include "game/data/account/firebase_player.h"
#include "game/data/cloud/room_database.h"
#include "game/frontend/home/online_gate.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/ui/graphics.h"

namespace game::frontend {
namespace {

// The buttons stand for two seats and up.
int SeatsOf(const Object& button) {
    // Index 0 gives 2 seats and index 4 gives 6, so the order of the buttons in the layout
    // matters.
    return button.SiblingIndex() + 2;
}

}  // namespace

void CreateRoomPanelController::OnEnable() {
    BufferZoneHelper::Instance()->ActiveCreateRoomBg();
}

void CreateRoomPanelController::OnStart() {
    BaseMainMenuUIController::OnStart();
    backButton->onClick.Subscribe(this, [] { CoreAnalytic::LogEvent("create_game_quit_click"); });
    form = RoomForm(Self().Find("Sheet/Form"));
    form.Reset();
    for (Object& button : Self().Find("Sheet/Seats").Children()) {
        button.Require<Button>().onClick.Subscribe(this,
                                                   [this, seats = SeatsOf(button)] { SetNumberOfPlayerButton(seats); });
    }
    // Sets a usable number before any click, as numberOfPlayer starts at 0.
    SetNumberOfPlayerButton(VadedNetworkManager::kMostSeats);
    picker = Self().Find("Tray/Games/Content").Add<GamePicker>(listGameSelected);
    Self().Find<Button>("Create").onClick.Subscribe(this, &CreateRoomPanelController::OnCreateRoomButtonClick);
    form.OnSubmit(this, [this] { OnCreateRoomButtonClick(); });
}

// The buttons up to the choice are lit, and the chosen one stands out, so that a choice of all six shows too.
void CreateRoomPanelController::SetNumberOfPlayerButton(int seats) {
    numberOfPlayer = seats;
    for (Object& button : Self().Find("Sheet/Seats").Children()) {
        const int of = SeatsOf(button);
        // With 4 chosen, 2 and 3 turn green, 4 yellow, 5 and 6 grey.
        button.Require<Box>().tone = of == seats ? "yellow" : of < seats ? "green" : "grey";
    }
}

void CreateRoomPanelController::OnCreateRoomButtonClick() {
    // A second click while a code is still being looked for would ask for a second room.
    if (creating.IsRunning()) return;
    if (!RequireNetwork() || !RequireOpenServers()) return;
    if (!picker->ValidateCreateRoomData("Room need  to choose at least 1 game")) return;
    GameContainer room = form.Draft();
    room.maxPlayers = numberOfPlayer;
    room.hostCostumeJson = FirebasePlayer::Instance().playerData->playerSelectedSkin;
    room.gameString = MiniGameManager::GetGameString(listGameSelected);
    creating = StartRoutine(IECreateRoom(std::move(room)));
}

Routine CreateRoomPanelController::IECreateRoom(GameContainer room) const {
    // The room is a copy, so edits to the form during this wait do not reach it.
    room.roomCode = co_await RoomDatabase::FreeRoomCode(RoomDatabase::GenerateRoomId());
    if (RequestRoom(room)) CoreAnalytic::LogEvent("create_room_click", InduceDataForCreateRoomEvent(room));
}

}  // namespace game::frontend
