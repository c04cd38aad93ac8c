/*
 * Turns prefab buttons into requests to the server: a click sends a default-built message and
 * changes nothing on this device by itself.
 */
#include "game/room/lobby/debug_buttons.h"

#include "game/data/local/core_data.h"
#include "game/room/messages/room_messages.h"
#include "platform/net/net.h"
#include "platform/ui/button.h"

namespace game::room {
namespace {

template <class Message>
void SendOnClick(Object& button) {
    button.Require<Button>().onClick.Subscribe(&button, [] { NetworkClient::Instance().Send(Message{}); });
}

}  // namespace

Template DebugInGame::Prefab() {
    return {"devtools/DebugInGame", SendOnClick<EndGameMessage>};
}

Template DebugRoomScene::Prefab() {
    return {"devtools/DebugRoomScene", [](Object& addBotBtn) {
                // Read once, as the button is wired; a later change of the flag does not show or
                // hide it.
                addBotBtn.SetActive(CoreData::Instance().globalData.isDebug);
                SendOnClick<AddBotMessage>(addBotBtn);
            }};
}

}  // namespace game::room
