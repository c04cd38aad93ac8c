// A line of the room chat, and the form in which it travels: "<color=#319AF3>Pip</color>: Hello!".
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::room {

struct ChatLine {
    static constexpr int kMostCharacters = 80;

    // None without a name tag.
    static std::optional<ChatLine> Parse(std::string_view line);
    // Whether `line` is a text of that sender's, of a length that the field allows and on one line.
    static bool IsFrom(std::string_view line, const std::string& sender);
    std::string ToString() const;

    // Both are what a player typed, and are never to be read as markup.
    std::string name;
    std::string text;
};

struct ConfigTextChatShow {
    static const ConfigTextChatShow& Default();

    int maxCharShow = 0;                    // in a bubble
    float timeHideText = 0;                 // seconds that a bubble stays
    std::vector<std::string> listTextChat;  // the quick texts
};
BOOST_DESCRIBE_STRUCT(ConfigTextChatShow, (), (maxCharShow, timeHideText, listTextChat))

}  // namespace game::room
