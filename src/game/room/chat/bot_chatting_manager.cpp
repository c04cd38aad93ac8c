/*
 * Runs on both sides of the connection. The server draws bursts of actions and broadcasts each as
 * a position among the bots plus a kind of action. A client looks that position up in its own seat
 * list, then plays the animation locally, sends the emoji to the server under the bot's id, or, if
 * it is the server too, has the text shown to everybody.
 */
#include "game/room/chat/bot_chatting_manager.h"

#include "game/room/chat/chat_line.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/lobby/waiting_room_screen.h"

namespace game::room {
namespace {

// Keeps the order of the seats, which is what lets a position drawn on the server name the same
// bot on a client. Empty when there is no panel.
std::vector<RoomSlotData> BotSlots() {
    std::vector<RoomSlotData> bots;
    if (const auto panel = RoomPanelController::Instance()) {
        std::ranges::copy_if(panel->listRoomSlotData.listData, std::back_inserter(bots), &RoomSlotData::isBot);
    }
    return bots;
}

// Half the draws are animations, 30% emoji and 20% messages.
BotChatAction ChooseBotAction() {
    const float draw = Random::Value();
    return draw < 0.5f ? BotChatAction::ANIM : draw < 0.8f ? BotChatAction::EMOJI : BotChatAction::MESSAGE;
}

Routine IEBurst() {
    const int bots = static_cast<int>(BotSlots().size());
    // Capped by the number of bots, so without bots the loop never runs and no position is drawn
    // from an empty range.
    for (int left = std::min(Random::Range(1, BotChattingManager::maxAction + 1), bots); left > 0; --left) {
        // Asked before each send, because the server may have stopped during the pause.
        if (!NetworkServer::Active()) break;
        NetworkServer::Instance().SendToAll(BotChatActionMessage{Random::Range(0, bots), ChooseBotAction()});
        co_await Seconds(Random::Range(0.5f, 2.f));
    }
}

void BotSendRandomEmoji(const RoomSlotData& bot) {
    NetworkClient::Instance().Send(
        ChattingMessage{.Type = ChattingMessage::kEmoji, .EmojiId = Random::Range(0, kEmojiCount), .Uid = bot.uniqId});
}

// No client may post text for a bot, so bots speak only in a room that the phone hosts.
void BotSendRandomMessage(const RoomPanelController& panel, const RoomSlotData& bot, int slotIndex) {
    if (!panel.IsServer()) return;
    const std::string text = Random::Pick(ConfigTextChatShow::Default().listTextChat);
    Log::Info("Message bot chat: {}", text);
    panel.RpcShowTextChat(ChatLine{bot.characterName, text}.ToString(), slotIndex);
}

}  // namespace

void BotChattingManager::OnStart() {
    if (NetworkServer::Active()) StartRoutine(IEChatter());
}

Routine BotChattingManager::IEChatter() {
    while (true) {
        co_await Seconds(Random::Range(minInterval, maxInterval));
        // Ends the chatter for good once the room is starting.
        if (Self().Require<RoomPanelController>().IsStarting()) break;
        StartRoutine(IEBurst());
    }
}

void BotChattingManager::BotDoAction(const BotChatActionMessage& message) {
    const auto bots = BotSlots();
    // The client's seats may differ from those the server counted, so a position beyond them is
    // dropped.
    if (message.index < 0 || message.index >= std::ssize(bots)) return;
    const RoomSlotData& bot = bots[message.index];
    const RoomPanelController& panel = *RoomPanelController::Instance();
    // Needs no check: the bot was just taken from this very list, which also proves that the panel
    // exists.
    const int slotIndex = *panel.listRoomSlotData.IndexOf(bot.uniqId);

    if (message.action == BotChatAction::EMOJI) return BotSendRandomEmoji(bot);
    if (message.action == BotChatAction::MESSAGE) return BotSendRandomMessage(panel, bot, slotIndex);
    Log::Info("Bot play anim");
    if (const auto view = panel.screen ? panel.screen->SlotView(slotIndex) : nullptr) view->CharacterPlayAnim();
}

}  // namespace game::room
