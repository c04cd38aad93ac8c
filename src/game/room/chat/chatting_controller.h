// The player's side of the room chat: the panel of texts with its log, and the panel of emoji.
#pragma once

#include "game/room/chat/emoji.h"
#include "game/room/chat/room_chat_holder.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

namespace game::room {

class ChattingController : public Component {
public:
    static constexpr float timeDelayChatEmoji = 2;  // seconds without emoji after one, or after a quick text

    // For an object made from "room/chat".
    static ChattingController& Wire(Object& root);
    static bool isNameInBlackList(std::string_view text);

    // A line has come from the server.
    void Receive(const std::string& line);

private:
    void AddQuickTexts();
    void AddEmojiButtons();
    // It closes the other panel.
    void TogglePanel(Object& panel) const;
    void ClosePanels() const;

    void SendTyped();
    void SetTextChat(const std::string& quickText);
    void SendText(const std::string& text) const;
    void SendEmoji(EmojiType emoji);
    void RestEmojiButton();
    void ShowNotiChat();

    Ref<Object> textChatCanvas;
    Ref<Object> emojiChatCanvas;
    Ref<Object> noti;
    Ref<Button> btnShowEmoji;
    Ref<TextInput> textChatContent;
    Ref<RoomChatHolder> log;
    bool cancelNoti = false;  // the next line is the echo of one's own
};

}  // namespace game::room
