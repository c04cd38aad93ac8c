// Which mini-game something is about. The names are also preference keys and parts of analytics names.
#pragma once

#include "game/prelude.h"

namespace game::core {

enum class GameEnum {
    MathGame,          // the math quiz
    BombGame,          // cut the wire
    KickBombGame,      // kick the bomb
    MonsterGame,       // red light, green light with the doll robot
    ZombieGame,        // zombie survival
    BumerangGame,      // boomerang targets
    DiBombGame,        // pass the bomb
    GemHunterGame,     // gem hunter
    CuopQua,           // box stealing
    MonsterGame_Old,   // the obstacle race
    BumerangGame_Old,  // the older boomerang game
    KickBombGame_Old,  // retired
};
BOOST_DESCRIBE_ENUM(GameEnum, MathGame, BombGame, KickBombGame, MonsterGame, ZombieGame, BumerangGame, DiBombGame,
                    GemHunterGame, CuopQua, MonsterGame_Old, BumerangGame_Old, KickBombGame_Old)

}  // namespace game::core
