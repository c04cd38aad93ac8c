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
    Games selectedGames;    // the last series drawn

    // Scene names. Games that the catalogue lacks are left out, and a series with none is drawn again.
    std::vector<std::string> ChooseRandomGameOnline();
    std::vector<std::string> ChooseRandomGameLocal();
    // A survival series leaves the survival list in the order it was shuffled into, which later draws start from.
    Games ChooseRandomGameNewAlgorithm();
    // One of the game's themes when it has any; none when the catalogue lacks it.
    static std::optional<std::string> GetGameFromTheme(GameEnum game);

    bool IsBoringGame(GameEnum game) const;
    bool IsRacingGame(GameEnum game) const;
    bool IsSurvivalGame(GameEnum game) const;

    // The other draw: different games, each as likely as its weight.
    Games ChooseRandomGame(GameWeights weights);

private:
    std::vector<std::string> DrawScenes();
    Games SurvivalSeries();
    Games RacingOpenerSeries() const;
    Games MixedSeries() const;
    Games RacesButOne() const;

    // Shuffles a mixed series, then gives its calm game and its survival game their places among the races.
    Games SuffleListGame(Games games, bool hasBoringGame, bool hasSurvivalGame) const;
    Games SuffleCaseHasBoringGame(Games games, bool hasSurvivalGame) const;
    Games SuffleCaseNoBoringGame(Games games, bool hasSurvivalGame) const;
    // Takes the first game of `games` that the list holds out of it, or `otherwise` when there is none.
    static GameEnum TakeFirstOf(Games& games, const Games& list, GameEnum otherwise);
};

}  // namespace game::room
