/*
 * Draws the games of a series in two separate ways. The scene draws pick one of three shapes at
 * random, fill it from the survival, racing and calm lists, arrange it, and turn the titles into
 * scenes through the catalogue. The weighted draw works on the weights it is given and returns
 * titles without asking the catalogue. Builders work on copies of the member lists, except
 * SurvivalSeries, which reorders its list in place.
 */
#include "game/room/sequence/random_game_helper.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/room/sequence/mini_game_manager.h"

namespace game::room {
namespace {

using Games = RandomGameHelper::Games;

Games Without(Games games, GameEnum left) {
    std::erase(games, left);
    return games;
}

Games Shuffled(Games games) {
    Random::Shuffle(games);
    return games;
}

// A position past the end is pulled back to the end, so a short list gets the game appended
// instead of an invalid iterator.
Games With(Games games, std::size_t position, GameEnum game) {
    games.insert(games.begin() + static_cast<long>(std::min(position, games.size())), game);
    return games;
}

Games WithSecondOrThird(Games games, GameEnum game) {
    return With(std::move(games), Random::Value() < 0.5f ? 1 : 2, game);
}

// Lays the weights end to end and finds the one that a random point falls in. With weights 100, 80
// and 120 and the point at 150, the first leaves 50 and the second takes it to -30, so the second
// game is drawn. The weights must not be negative, and there must be at least one.
GameEnum DrawByWeight(const GameWeights& weights) {
    float total = 0;
    for (const auto& [game, weight] : weights) total += weight;
    float point = Random::Range(0.f, total);
    for (const auto& [game, weight] : weights) {
        if ((point -= weight) <= 0) return game;
    }
    // Reached only when rounding leaves the point a little above zero after the last subtraction,
    // so the last game is the right answer.
    return std::prev(weights.end())->first;
}

}  // namespace

std::vector<std::string> RandomGameHelper::ChooseRandomGameOnline() {
    Log::Error("Choose random game online");
    return DrawScenes();
}

std::vector<std::string> RandomGameHelper::ChooseRandomGameLocal() {
    Log::Error("Choose randomg game local");
    return DrawScenes();
}

std::vector<std::string> RandomGameHelper::DrawScenes() {
    // The rarest game is in one draw of eight, so only a catalogue with none of the listed games gets this far.
    constexpr int kMostDraws = 1000;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        std::vector<std::string> scenes;
        // Holds the titles as drawn, including those that the catalogue lacks, so it can be longer
        // than the list of scenes.
        selectedGames = ChooseRandomGameNewAlgorithm();
        for (const GameEnum game : selectedGames) {
            if (auto scene = GetGameFromTheme(game)) scenes.push_back(std::move(*scene));
        }
        if (!scenes.empty()) return scenes;
    }
    throw std::logic_error("the catalogue has none of the games that a series is drawn from");
}

std::optional<std::string> RandomGameHelper::GetGameFromTheme(GameEnum title) {
    const Game* game = MiniGameManager::Instance().FindGameConfig(title);
    if (!game) {
        Log::Error("Game String NULL??{}", EnumName(title));
        return std::nullopt;
    }
    if (game->themeList.empty()) return game->gameScene;
    Log::Info("Choose game from theme list : {}", EnumName(title));
    // A game with themes is played in one of them; its own scene is not among the choices.
    return Random::Pick(game->themeList).gameScene;
}

// One value decides between all three shapes: a tenth are survival series, a tenth open with a
// race, and the rest are mixed. A value of 0.15 fails the first test and passes the second.
Games RandomGameHelper::ChooseRandomGameNewAlgorithm() {
    const float shape = Random::Value();
    if (shape < 0.1f) return SurvivalSeries();
    return shape < 0.2f ? RacingOpenerSeries() : MixedSeries();
}

Games RandomGameHelper::SurvivalSeries() {
    // Taking this game out before the shuffle and adding it afterwards makes it close the series
    // each time, and keeps the list from growing with repeated draws.
    std::erase(listGameSurvival, GameEnum::DiBombGame);
    Random::Shuffle(listGameSurvival);
    listGameSurvival.push_back(GameEnum::DiBombGame);
    return listGameSurvival;
}

// A race takes the place of one survival game, and opens the series.
Games RandomGameHelper::RacingOpenerSeries() const {
    const GameEnum dropped = Random::Pick(listGameSurvival), opener = Random::Pick(listGameRacing4Game);
    const Games others = Without(listGameSurvival, GameEnum::DiBombGame);
    // With the bomb closer itself dropped, the three other survival games are shuffled behind the
    // race.
    if (dropped == GameEnum::DiBombGame) return With(Shuffled(others), 0, opener);
    // Two survival games are left here, unshuffled, and the last insertion goes between them. If
    // ZombieGame is dropped from the list in its initial order, the result is the opener,
    // KickBombGame, DiBombGame, BombGame.
    return With(With(Without(others, dropped), 0, opener), 2, GameEnum::DiBombGame);
}

// Three in ten mixed series hold a calm game. The others are all four races, or three races and a
// survival game. With a calm game it is joined by three races, or by one survival game and one
// opener, which makes a series of three instead of four.
Games RandomGameHelper::MixedSeries() const {
    const bool hasBoringGame = Random::Value() < 0.3f;
    const float choice = Random::Value();
    if (!hasBoringGame) {
        if (choice < 0.33f) return SuffleListGame(listGameRacing, false, false);
        Games games{Random::Pick(listGameSurvival)};
        std::ranges::copy(RacesButOne(), std::back_inserter(games));
        return SuffleListGame(std::move(games), false, true);
    }

    Games games{choice < 0.4f ? GameEnum::MathGame : GameEnum::BumerangGame};
    const bool hasSurvivalGame = Random::Value() < 0.5f;
    if (hasSurvivalGame) {
        games.push_back(Random::Pick(listGameSurvival));
        games.push_back(Random::Pick(listGameRacing4Game));
    } else {
        std::ranges::copy(RacesButOne(), std::back_inserter(games));
    }
    return SuffleListGame(std::move(games), true, hasSurvivalGame);
}

// In list order: the arrangement shuffles them.
Games RandomGameHelper::RacesButOne() const {
    return Without(listGameRacing, Random::Pick(listGameRacing));
}

Games RandomGameHelper::SuffleListGame(Games games, bool hasBoringGame, bool hasSurvivalGame) const {
    Random::Shuffle(games);
    return hasBoringGame ? SuffleCaseHasBoringGame(std::move(games), hasSurvivalGame)
                         : SuffleCaseNoBoringGame(std::move(games), hasSurvivalGame);
}

// Never first: the calm game is second or third, and so is the survival game beside it.
Games RandomGameHelper::SuffleCaseHasBoringGame(Games games, bool hasSurvivalGame) const {
    const GameEnum calm = TakeFirstOf(games, listGameBoring, GameEnum::MathGame);
    if (!hasSurvivalGame) return WithSecondOrThird(std::move(games), calm);
    const GameEnum survival = TakeFirstOf(games, listGameSurvival, GameEnum::CuopQua);
    // One race is left by now, so the two games pushed behind it become second and third, in
    // either order.
    const bool survivalFirst = Random::Value() < 0.5f;
    games.push_back(survivalFirst ? survival : calm);
    games.push_back(survivalFirst ? calm : survival);
    return games;
}

Games RandomGameHelper::SuffleCaseNoBoringGame(Games games, bool hasSurvivalGame) const {
    if (!hasSurvivalGame) return games;
    const GameEnum survival = TakeFirstOf(games, listGameSurvival, GameEnum::CuopQua);
    // The races were shuffled before this, so only the survival game's place is restricted: it
    // goes in after the first or the second race.
    return WithSecondOrThird(std::move(games), survival);
}

GameEnum RandomGameHelper::TakeFirstOf(Games& games, const Games& list, GameEnum otherwise) {
    const auto found = std::ranges::find_if(games, [&](GameEnum game) { return std::ranges::count(list, game) > 0; });
    const GameEnum taken = found == games.end() ? otherwise : *found;
    // The fallback is removed as well if it is present. CuopQua stands in for a missing survival
    // game but is itself a race, so it would otherwise appear twice once the caller puts it back.
    if (const auto at = std::ranges::find(games, taken); at != games.end()) games.erase(at);
    return taken;
}

bool RandomGameHelper::IsBoringGame(GameEnum game) const {
    return std::ranges::count(listGameBoring, game) > 0;
}

bool RandomGameHelper::IsRacingGame(GameEnum game) const {
    return std::ranges::count(listGameRacing, game) > 0;
}

bool RandomGameHelper::IsSurvivalGame(GameEnum game) const {
    return std::ranges::count(listGameSurvival, game) > 0;
}

// Takes the weights by value because it shifts them and uses them up.
Games RandomGameHelper::ChooseRandomGame(GameWeights weights) {
    numGameRandom = RemoteConfigSDK::Data().num_Game_Random;

    // Starts at zero, so weights that are all positive are not shifted. With -20 and 100 the
    // lowest is -20, and they become 0 and 120, as DrawByWeight needs.
    float lowest = 0;
    for (const auto& [game, weight] : weights) lowest = std::min(lowest, weight);
    for (auto& [game, weight] : weights) {
        if (lowest >= 0) break;
        Log::Info("Game: {}", EnumName(game));
        weight -= lowest;
    }

    Games games;
    while (std::ssize(games) < numGameRandom && !weights.empty()) {
        games.push_back(DrawByWeight(weights));
        // Removing the drawn game rules out repeats and makes the next draw share the remaining
        // weight. When the weights run out, the series is shorter than asked.
        weights.erase(games.back());
    }
    return games;
}

}  // namespace game::room
