// The emoji of the room chat.
#pragma once

#include "game/prelude.h"
#include "platform/engine/assets.h"
#include "platform/engine/describe.h"

namespace game::room {

// Fixes the emoji and their ids, which are positions in this list; the count is taken from Devil,
// so a name added after it would fail IsEmoji.
BOOST_DEFINE_ENUM_CLASS(EmojiType, Anger, Sulk, Shy, Vomit, Angel, Laugh, Kiss, Cry, Ok, Sad, Happy, Boring, Hurry,
                        Wait, Devil)

inline constexpr int kEmojiCount = static_cast<int>(EmojiType::Devil) + 1;

inline bool IsEmoji(int id) {
    return id >= 0 && id < kEmojiCount;
}

struct EmojiHolder {
    static std::string GetEmojiSprite(EmojiType emoji) {
        // `at` throws for an emoji without an entry in the map.
        return Assets::Instance().Load<std::map<std::string, std::string>>("emotes/chat.json")->at(EnumName(emoji));
    }
};

}  // namespace game::room
