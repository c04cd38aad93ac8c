/*
 * Judges a chat message by the player behind the connection and the seat whose id it names, then
 * either has the panel show it to the clients or refuses it.
 */
#include "game/room/chat/chat_relay.h"

#include "game/room/chat/chat_line.h"
#include "game/room/chat/emoji.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::room {

void RelayChattingMessage(NetworkConnection& sender, const ChattingMessage& message) {
    Log::Info("msg type: {} + msg uid {}", message.Type, message.Uid);
    const auto panel = RoomPanelController::Instance();
    if (!panel) return Log::Info("Room panel is null");

    const auto player = VadedNetworkManager::Instance()->RoomPlayerOf(sender).As<RoomPlayerController>();
    const auto index = panel->listRoomSlotData.IndexOf(message.Uid);
    // Dropped without a refusal, since a seat can empty while a message is on its way.
    if (!player || !index) return;
    const RoomSlotData& slot = panel->listRoomSlotData.listData[*index];
    const bool isOwn = player->uniquePlayerId == message.Uid;
    // The phone that hosts its room of bots may speak for them.
    const bool mayTalk = isOwn || (slot.isBot && sender.IsLocal());

    // The content carries its own name tag, so it must match the name in the seat; otherwise a
    // player's own id could travel with somebody else's name.
    if (message.Type == ChattingMessage::kText && mayTalk && ChatLine::IsFrom(message.Content, slot.characterName)) {
        panel->RpcShowTextChat(message.Content, *index);
    } else if (message.Type == ChattingMessage::kEmoji && (isOwn || slot.isBot) && IsEmoji(message.EmojiId)) {
        panel->RpcShowEmoji(*index, message.EmojiId);
    } else {
        sender.Refuse("a chat message that is not its own");
    }
}

}  // namespace game::room
