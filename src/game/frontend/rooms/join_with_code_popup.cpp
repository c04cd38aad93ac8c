/*
 * Turns a typed code into a join. OnInputFieldChanged keeps the text in capitals and unlocks the
 * button, OnEnter runs the checks and takes the code, and IEJoin looks the room up and passes it
 * to the back-end in use. CurrentRoomDataHolder gets the code and the join type before the lookup
 * starts.
 */
#include "game/frontend/rooms/join_with_code_popup.h"

#include "game/core/board/pop.h"
#include "game/data/cloud/room_database.h"
#include "game/foundation/unicode.h"
#include "game/frontend/home/online_gate.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/kit/small_popups.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::frontend {
namespace {

void Dim(bool isDim) {
    // Without a shadow in place, nothing is dimmed.
    if (const auto shadow = Shadow::Instance()) shadow->image->SetEnabled(isDim);
}

char Capital(char letter) {
    // Only a to z change, so 'b' becomes 'B' and a digit stays as it is.
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

void JoinWithCodePopup::OnCreate() {
    roomCodeInputField = Self().Find<TextInput>("Window/Code");
    roomCodeInputField->onChanged.Subscribe(this, &JoinWithCodePopup::OnInputFieldChanged);
    roomCodeInputField->onSubmit.Subscribe(this, [this](const std::string&) {
        // The keyboard's submit obeys the same lock as the button, so an empty field is not looked
        // up.
        if (enterBtn->interactable) OnEnter();
    });
    enterBtn = Self().Find<Button>("Window/Buttons/Enter");
    enterBtn->onClick.Subscribe(this, &JoinWithCodePopup::OnEnter);
    Self().Find<Button>("Window/Buttons/Cancel").onClick.Subscribe(this, &JoinWithCodePopup::Close);
}

void JoinWithCodePopup::OnEnable() {
    Dim(true);
    Pop(Self().Find("Window"), 0.8f);
    enterBtn->interactable = false;
    // The field is enabled after this.
    Invoke(0, [this] { roomCodeInputField->Focus(); });
}

void JoinWithCodePopup::OnDisable() {
    Dim(false);
}

void JoinWithCodePopup::Close() const {
    roomCodeInputField->text.clear();
    Hide();
}

void JoinWithCodePopup::OnInputFieldChanged(const std::string& text) const {
    // Spaces alone do not unlock it.
    enterBtn->interactable = !Trim(text).empty();
    // The field types capitals, as codes have nothing else.
    for (char& letter : roomCodeInputField->text) letter = Capital(letter);
}

void JoinWithCodePopup::OnEnter() {
    if (!RequireNetwork() || !RequireOnlineStamina()) return;
    enterBtn->interactable = false;
    auto& room = CurrentRoomDataHolder::Instance();
    room.joinRoomType = JoinRoomType::JOIN;
    // The exchange takes the code and empties the field in one step, so the locked button matches
    // an empty field.
    room.roomCode = std::exchange(roomCodeInputField->text, {});
    NotificationController::Instance()->ShowLoading();
    CoreAnalytic::LogEvent("join_with_code_click");
    StartLastingRoutine(IEJoin(room.roomCode));
}

Routine JoinWithCodePopup::IEJoin(std::string code) {
    const auto read = co_await RoomDatabase::GetGameContainer(std::move(code));
    // There are two layers: no value at all is a failed read, and a value that holds nothing is a
    // code without a room.
    if (read && *read) {
        auto& backEnds = DedicatedServerCommunicationManager::Instance();
        backEnds.currServer == DedicatedServerType::GAMELIFT ? backEnds.JoinRoomGamelift(**read)
                                                             : backEnds.JoinRoom(**read);
        co_return CoreAnalytic::LogEvent("join_with_code_success");
    }
    const auto popup = NotificationController::Instance();
    read ? popup->ShowText("Room does not exist", "OK") : popup->ShowConnectionError();
    // So that the next code can be typed at once.
    popup->WithSingularButton("OK", [field = roomCodeInputField] {
        NotificationController::Instance()->Hide();
        // The field may be gone by the time of the click, so the copied Ref is tested first.
        if (field) field->Focus();
    });
    CoreAnalytic::LogEvent("join_with_code_failed");
}

}  // namespace game::frontend
