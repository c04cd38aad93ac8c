/*
 * Turns the two text fields into a room record and sends that record to the back-end. Draft reads
 * the fields without changing them, and RequestRoom takes the finished record, which may have
 * gained games in between. RequestRoom also records in CurrentRoomDataHolder how the player enters
 * the room and whether its games were chosen or are to be drawn.
 */
#include "game/frontend/rooms/room_form.h"

#include "game/core/match/mode_events.h"
#include "game/data/account/firebase_player.h"
#include "game/data/config/config_input_text.h"
#include "game/foundation/unicode.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::frontend {
namespace {

void LogNewRoom(const GameContainer& room) {
    Json shown = ToJson(room.ForStrangers());
    // The password key is dropped before the dump, so the log line has no such entry.
    shown.Erase("password");
    Log::Info("Game room info: {}", shown.Dump());
}

}  // namespace

RoomForm::RoomForm(Object& form)
    : roomNameInputField(form.Find<TextInput>("RoomName")), passwordInputField(form.Find<TextInput>("Password")) {
    roomNameInputField->limit = ConfigInputText::Default().maxCharRoomname;
}

void RoomForm::Reset() const {
    roomNameInputField->text = MiniGameManager::GetRandomRoomName();
    passwordInputField->text.clear();
}

GameContainer RoomForm::Draft() const {
    const std::string& typed = roomNameInputField->text;
    // Trimming just decides whether the name is blank. A name with other characters keeps its
    // spaces as typed.
    return {.roomName = Trim(typed).empty() ? MiniGameManager::GetRandomRoomName() : typed,
            .maxPlayers = VadedNetworkManager::kMostSeats,
            .password = passwordInputField->text,
            .hostName = FirebasePlayer::Instance().DisplayName()};
}

void RoomForm::OnSubmit(const Referable* owner, std::function<void()> create) const {
    // The handlers hold their own copies of the field reference and of the callback, so they do
    // not reach back into this RoomForm.
    roomNameInputField->onSubmit.Subscribe(owner, [password = passwordInputField](const std::string&) {
        if (password) password->Focus();
    });
    passwordInputField->onSubmit.Subscribe(owner, [create = std::move(create)](const std::string&) { create(); });
}

bool RequestRoom(const GameContainer& room) {
    LogNewRoom(room);
    auto& current = CurrentRoomDataHolder::Instance();
    current.joinRoomType = JoinRoomType::CREATE;
    // A draft straight from the form has no games, so it counts as RANDOM_GAME.
    current.roomType = room.gameString.empty() ? RoomType::RANDOM_GAME : RoomType::SELECT_GAME;

    auto& backEnds = DedicatedServerCommunicationManager::Instance();
    // Both types above are already set when this check fails, but the room data is not stored and
    // no loading notice appears.
    if (!backEnds.CanConnectToServer()) {
        NotificationController::Instance()->ShowServerMaintaining();
        return false;
    }
    NotificationController::Instance()->ShowLoading();
    backEnds.CreateRoom(room);
    current.SetCurrentRoomData(room);
    VadedNetworkManager::Instance()->FetchListGameFromRoom();
    return true;
}

// A room for 6 with two games and a password gives four entries: "6p", one mark for each game, and
// "password". Each scene needs a game config, since the result is dereferenced here.
EventParameters InduceDataForCreateRoomEvent(const GameContainer& room) {
    EventParameters marks{{fmt::format("{}p", room.maxPlayers), 1}};
    for (const std::string& scene : room.GetListGame()) {
        const GameEnum picked = MiniGameManager::Instance().GetGameConfig(scene)->gameTitle;
        marks.emplace_back(ModeEvents::Of(picked).roomMark, 1);
    }
    if (!room.password.empty()) marks.emplace_back("password", 1);
    return marks;
}

}  // namespace game::frontend
