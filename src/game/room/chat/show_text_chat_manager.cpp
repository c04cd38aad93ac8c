/*
 * Shows one line at a time in the bubble and hides it again after the configured time.
 */
#include "game/room/chat/show_text_chat_manager.h"

#include "game/core/decor/pop_in.h"
#include "game/room/chat/chat_line.h"
#include "platform/engine/utf8.h"

namespace game::room {
namespace {

std::string CutShort(const std::string& text, int maxCharShow) {
    constexpr std::string_view kMore = " ...";
    const std::u32string characters = DecodeComposed(text);
    // With a maxCharShow of 20, a text of over 16 characters keeps 16 and gains the four of the
    // ending. The subtraction is unsigned, so maxCharShow must be at least 4.
    const std::size_t room = maxCharShow - kMore.size();
    return characters.size() <= room ? text : EncodeUtf8(characters.substr(0, room)).append(kMore);
}

}  // namespace

void ShowTextChatManager::ShowChat(const std::string& line) {
    // Also cancels the last line's timer, which would hide this one early.
    HideChat();
    const auto parsed = ChatLine::Parse(line);
    if (!parsed) return;

    const auto& dataConfig = ConfigTextChatShow::Default();
    Self().Find<Text>("Label").text = CutShort(parsed->text, dataConfig.maxCharShow);
    Self().Parent()->SetSiblingIndex(-1);
    PopIn(Self());
    Invoke(dataConfig.timeHideText, [this] { Hide(); });
}

void ShowTextChatManager::HideChat() {
    CancelInvokes();
    Hide();
}

}  // namespace game::room
