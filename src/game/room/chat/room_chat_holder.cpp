/*
 * Keeps the latest lines as finished markup and rebuilds the whole text from them at each
 * addition.
 */
#include "game/room/chat/room_chat_holder.h"

#include <fmt/ranges.h>

#include "game/room/chat/chat_line.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace game::room {
namespace {

std::string Coloured(const std::string& line, const std::string& ownName) {
    const auto parsed = ChatLine::Parse(line);
    if (!parsed) return EscapeMarkup(line);
    // Name and text are escaped separately, so the colour tag added here is the only markup that
    // works.
    return fmt::format("<color={}>{}</color>: {}", parsed->name == ownName ? "#91F02E" : "#319AF3",
                       EscapeMarkup(parsed->name), EscapeMarkup(parsed->text));
}

}  // namespace

void RoomChatHolder::AddText(const std::string& line, const std::string& ownName) {
    lines.push_back(Coloured(line, ownName));
    // The 61st line pushes out the oldest.
    if (lines.size() > kMostLines) lines.pop_front();
    Self().Find<Text>("Content").text = fmt::format("{}", fmt::join(lines, "\n"));
    // Otherwise OnEnable does the scrolling later.
    if (IsRunning()) ResetScrollBar();
}

void RoomChatHolder::ResetScrollBar() const {
    Self().Require<ScrollView>().SetProgress(1);
}

}  // namespace game::room
