// A weight for each mini-game, kept in the preferences. Playing a game moves weight from it to all the others.
#pragma once

#include "game/core/match/game_enum.h"
#include "game/foundation/singleton.h"

namespace game::room {

// In the catalogue's order.
using GameWeights = OrderedMap<GameEnum, float>;

class GamePointManager : public SingletonDataClass<GamePointManager> {
public:
    static constexpr float initPoint = 100;
    static constexpr float minusGamePoint = 20;

    GamePointManager() { InitGamePoint(); }

    void PlayGame(GameEnum played) const;
    void ResetPoint() const;

    float GetPointForGame(GameEnum game) const;
    GameWeights GetDictGamesPoint() const;
    // On the server: the sum of what the room's players reported.
    GameWeights GetDictGamesPointOnline() const;
    std::vector<GameEnum> GetListGameEnum() const;

private:
    void InitGamePoint() const;
};

}  // namespace game::room
