// One bot of a room, from its seat in the waiting room to its character in each game.
#pragma once

#include "game/core/match/listeners.h"
#include "platform/engine/describe.h"

namespace game::core {

BOOST_DEFINE_ENUM_CLASS(BotLevel, EASY, NORMAL, HARD)

struct BotData {
    std::string _botName;
    std::string botSkinId;
    std::string _botAvatar;
    BotLevel _botLevel = BotLevel::NORMAL;
    PlayerId uniqueId = 0;  // 100 to 299
    bool isHost = false;    // it stands in for a fake room's host
};

}  // namespace game::core
