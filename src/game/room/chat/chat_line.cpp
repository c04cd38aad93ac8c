/*
 * Joins a name and a text into one tagged string and splits it again. Parse undoes ToString, and
 * IsFrom builds on Parse to judge a line against an expected sender.
 */
#include "game/room/chat/chat_line.h"

#include "platform/engine/assets.h"
#include "platform/engine/utf8.h"

namespace game::room {
namespace {

constexpr std::string_view kBeforeName = "<color=#319AF3>";
constexpr std::string_view kAfterName = "</color>: ";

}  // namespace

std::optional<ChatLine> ChatLine::Parse(std::string_view line) {
    if (!line.starts_with(kBeforeName)) return std::nullopt;
    line.remove_prefix(kBeforeName.size());
    // The first closing tag ends the name, so a text may contain the same tag and still arrive
    // whole.
    const std::size_t nameEnd = line.find(kAfterName);
    if (nameEnd == std::string_view::npos) return std::nullopt;
    return ChatLine{std::string(line.substr(0, nameEnd)), std::string(line.substr(nameEnd + kAfterName.size()))};
}

bool ChatLine::IsFrom(std::string_view line, const std::string& sender) {
    const auto parsed = Parse(line);
    if (!parsed || parsed->name != sender) return false;
    // A line break would let it pass off a second line as somebody else's.
    const bool isOneLine = std::ranges::none_of(line, [](unsigned char byte) { return byte < ' '; });
    // The limit counts decoded characters, not bytes: 80 two-byte letters pass with 160 bytes. The
    // byte test above also turns down tabs and other control characters.
    return isOneLine && !parsed->text.empty() && std::ssize(DecodeUtf8(parsed->text)) <= kMostCharacters;
}

std::string ChatLine::ToString() const {
    return fmt::format("{}{}{}{}", kBeforeName, name, kAfterName, text);
}

const ConfigTextChatShow& ConfigTextChatShow::Default() {
    return *Assets::Instance().Load<ConfigTextChatShow>("config/chat.json");
}

}  // namespace game::room
