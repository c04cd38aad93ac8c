/*
 * Builds the chat's panels and buttons and sends what the player picks or types. Nothing sent is
 * shown at once: the line goes to the server and comes back through Receive, which logs it and may
 * light the badge. Sending a quick text or an emoji also closes the panels and rests the emoji
 * button for a while.
 */
#include "game/room/chat/chatting_controller.h"

#include "game/data/config/config_input_text.h"
#include "game/kit/notification_controller.h"
#include "game/room/chat/chat_line.h"
#include "game/room/messages/room_messages.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::room {
namespace {

// May be absent, in which case the senders do nothing.
Ref<RoomPlayerController> Me() {
    return VadedNetworkManager::Instance()->LocalRoomPlayer();
}

}  // namespace

ChattingController& ChattingController::Wire(Object& root) {
    auto& chat = root.Add<ChattingController>();
    chat.textChatCanvas = root.Find("Texts");
    chat.emojiChatCanvas = root.Find("Emoji");
    chat.noti = root.Find("ShowTexts/Badge");
    chat.btnShowEmoji = root.Find<Button>("ShowEmoji");
    chat.textChatContent = root.Find<TextInput>("Texts/Input");
    // The same limit that ChatLine::IsFrom applies on the server, so a text that fits the field is
    // not refused for its length.
    chat.textChatContent->limit = ChatLine::kMostCharacters;
    chat.log = root.Find("Texts/Log/View").Add<RoomChatHolder>();
    // Both calls fill the canvases found above, so they must come after them.
    chat.AddQuickTexts();
    chat.AddEmojiButtons();

    root.Find<Button>("ShowTexts").onClick.Subscribe(&chat, [&chat] {
        chat.noti->Hide();
        chat.TogglePanel(*chat.textChatCanvas);
    });
    chat.btnShowEmoji->onClick.Subscribe(&chat, [&chat] { chat.TogglePanel(*chat.emojiChatCanvas); });
    root.Find<Button>("Outside").onClick.Subscribe(&chat, &ChattingController::ClosePanels);
    // Not a key of that button, which the open panel covers: a covered button takes no key.
    root.Find<BackHandler>("Outside").onBack.Subscribe(&chat, &ChattingController::ClosePanels);
    root.Find<Button>("Texts/Send").onClick.Subscribe(&chat, &ChattingController::SendTyped);
    chat.textChatContent->onSubmit.Subscribe(&chat, &ChattingController::SendTyped);
    return chat;
}

void ChattingController::AddQuickTexts() {
    for (const std::string& text : ConfigTextChatShow::Default().listTextChat) {
        Object& item = Instantiate({"room/quick_text"}, {.parent = textChatCanvas->Find("Quick")});
        item.Require<Text>().text = text;
        item.Require<Button>().onClick.Subscribe(this, [this, text] { SetTextChat(text); });
    }
}

void ChattingController::AddEmojiButtons() {
    for (int id = 0; id < kEmojiCount; ++id) {
        // The id sent is the position in the enum, so the buttons stand in that order too.
        const auto emoji = static_cast<EmojiType>(id);
        Object& item = emojiChatCanvas->AddChild(EnumName(emoji));
        item.Add<Image>().sprite = EmojiHolder::GetEmojiSprite(emoji);
        item.Add<Button>().onClick.Subscribe(this, [this, emoji] { SendEmoji(emoji); });
    }
}

void ChattingController::TogglePanel(Object& panel) const {
    // Read before ClosePanels, which hides this panel as well; read afterwards, a second press
    // would open it again instead of closing it.
    const bool wasOpen = panel.IsActiveSelf();
    ClosePanels();
    if (wasOpen) return;
    Self().Find("Outside").Show();
    panel.Show();
}

void ChattingController::ClosePanels() const {
    Self().Find("Outside").Hide();
    textChatCanvas->Hide();
    emojiChatCanvas->Hide();
}

// A plain search that heeds case and ignores word limits: a listed "cat" also catches
// "concatenate", but not "Cat".
bool ChattingController::isNameInBlackList(std::string_view text) {
    return std::ranges::any_of(ConfigInputText::Default().textBlackList,
                               [&](const std::string& word) { return text.find(word) != std::string_view::npos; });
}

void ChattingController::SendTyped() {
    const std::string text = textChatContent->text;
    if (text.empty()) return;
    // A text that is turned down stays in the field, where the player can change it.
    if (!isNameInBlackList(text)) return SendText(text);
    NotificationController::Instance()->ShowText("Your chosen name contains offensive words", "Ok");
}

void ChattingController::SetTextChat(const std::string& quickText) {
    // The panel is closed right after sending, so without this the echo of the player's own words
    // would light the badge.
    cancelNoti = true;
    SendText(quickText);
    ClosePanels();
    RestEmojiButton();
}

void ChattingController::SendText(const std::string& text) const {
    const auto me = Me();
    // Returns before the field is cleared, so nothing typed is lost when there is no player to
    // send it as.
    if (!me) return;
    NetworkClient::Instance().Send(
        ChattingMessage{.Content = ChatLine{me->playerName, text}.ToString(), .Uid = me->uniquePlayerId});
    textChatContent->text.clear();
}

void ChattingController::SendEmoji(EmojiType emoji) {
    ClosePanels();
    const auto me = Me();
    if (!me) return;
    Log::Info("sent with uid {}", me->uniquePlayerId);
    NetworkClient::Instance().Send(ChattingMessage{
        .Type = ChattingMessage::kEmoji, .EmojiId = static_cast<int>(emoji), .Uid = me->uniquePlayerId});
    RestEmojiButton();
}

void ChattingController::RestEmojiButton() {
    btnShowEmoji->interactable = false;
    // Drops the earlier timer, so the rest runs in full from the latest send: after an emoji at 0
    // seconds and a quick text at 1.5, the button is back at 3.5, not at 2.
    CancelInvokes();
    Invoke(timeDelayChatEmoji, [this] { btnShowEmoji->interactable = true; });
}

void ChattingController::Receive(const std::string& line) {
    const auto me = Me();
    log->AddText(line, me ? me->playerName.Get() : "");
    ShowNotiChat();
}

void ChattingController::ShowNotiChat() {
    // The flag is taken first, so it is spent even while the panel is open. Tested in the other
    // order, it could linger and silence the badge for a later line.
    if (!std::exchange(cancelNoti, false) && !textChatCanvas->IsActiveSelf()) noti->Show();
}

}  // namespace game::room
