// Draws a series with a good rhythm: it opens with a race, and puts the calm and the survival games in between.
#pragma once

#include "game/room/sequence/game_point_manager.h"

namespace game::room {

class RandomGameHelper : public SingletonDataClass<RandomGameHelper> {
public:
    using Games = std::vector<GameEnum>;

    Games listGameSurvival{GameEnum::DiBombGame, GameEnum::KickBombGame, GameEnum::ZombieGame, GameEnum::BombGame};
    Games listGameRacing{GameEnum::MonsterGame, GameEnum::MonsterGame_Old, GameEnum::GemHunterGame, GameEnum::CuopQua};
    Games listGameRacing4Game{GameEnum::MonsterGame, GameEnum::MonsterGame_Old};  // the openers
    Games listGameBoring{GameEnum::MathGame, GameEnum::BumerangGame};

    int numGameRandom = 3;  // of the weighted draw

    // Scene names. Games that the catalogue lacks are left out, and a series with none is drawn again.
    std::vector<std::string> ChooseRandomGameOnline();
    std::vector<std::string> ChooseRandomGameLocal();
    Games ChooseRandomGameNewAlgorithm() const;
    // One of the game's themes when it has any; none when the catalogue lacks it.
    static std::optional<std::string> GetGameFromTheme(GameEnum game);

    // The other draw: different games, each as likely as its weight.
    Games ChooseRandomGame(GameWeights weights);

private:
    std::vector<std::string> DrawScenes() const;
    Games SurvivalSeries() const;
    Games RacingOpenerSeries() const;
    Games MixedSeries() const;
    Games RacesButOne() const;
};

}  // namespace game::room
