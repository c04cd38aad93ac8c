// Small routines that rooms and modes share.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

struct FrolixUtils {
    template <class List>
    static List& SuffleList(List& list) {
        Random::Shuffle(list);
        return list;
    }

    // Destroys them, the last found first.
    static void HideAllGameObjectWithTag(std::string_view tag);

    // The first thing in `text` that looks like an IPv4 address, or the empty text.
    static std::string GetIp(const std::string& text);
};

}  // namespace game::foundation
