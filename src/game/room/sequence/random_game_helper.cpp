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

Games With(Games games, std::size_t position, GameEnum game) {
    games.insert(games.begin() + static_cast<long>(std::min(position, games.size())), game);
    return games;
}

Games WithSecondOrThird(Games games, GameEnum game) {
    return With(std::move(games), Random::Value() < 0.5f ? 1 : 2, game);
}

GameEnum DrawByWeight(const GameWeights& weights) {
    float total = 0;
    for (const auto& [game, weight] : weights) total += weight;
    float point = Random::Range(0.f, total);
    for (const auto& [game, weight] : weights) {
        if ((point -= weight) <= 0) return game;
    }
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

std::vector<std::string> RandomGameHelper::DrawScenes() const {
    // The rarest game is in one draw of eight, so only a catalogue with none of the listed games gets this far.
    constexpr int kMostDraws = 1000;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        std::vector<std::string> scenes;
        for (const GameEnum game : ChooseRandomGameNewAlgorithm()) {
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
    return Random::Pick(game->themeList).gameScene;
}

Games RandomGameHelper::ChooseRandomGameNewAlgorithm() const {
    const float shape = Random::Value();
    if (shape < 0.1f) return SurvivalSeries();
    return shape < 0.2f ? RacingOpenerSeries() : MixedSeries();
}

Games RandomGameHelper::SurvivalSeries() const {
    Games games = Shuffled(Without(listGameSurvival, GameEnum::DiBombGame));
    games.push_back(GameEnum::DiBombGame);
    return games;
}

// A race takes the place of one survival game, and opens the series.
Games RandomGameHelper::RacingOpenerSeries() const {
    const GameEnum dropped = Random::Pick(listGameSurvival), opener = Random::Pick(listGameRacing4Game);
    const Games others = Without(listGameSurvival, GameEnum::DiBombGame);
    if (dropped == GameEnum::DiBombGame) return With(Shuffled(others), 0, opener);
    return With(With(Without(others, dropped), 0, opener), 2, GameEnum::DiBombGame);
}

Games RandomGameHelper::MixedSeries() const {
    const bool hasBoringGame = Random::Value() < 0.3f;
    const float choice = Random::Value();
    if (!hasBoringGame) {
        if (choice < 0.33f) return Shuffled(listGameRacing);
        const GameEnum survival = Random::Pick(listGameSurvival);
        return WithSecondOrThird(RacesButOne(), survival);
    }

    const GameEnum calm = choice < 0.4f ? listGameBoring.front() : listGameBoring.back();
    const bool hasSurvivalGame = Random::Value() < 0.5f;
    if (!hasSurvivalGame) return WithSecondOrThird(RacesButOne(), calm);
    return WithSecondOrThird({Random::Pick(listGameRacing4Game), Random::Pick(listGameSurvival)}, calm);
}

Games RandomGameHelper::RacesButOne() const {
    return Shuffled(Without(listGameRacing, Random::Pick(listGameRacing)));
}

Games RandomGameHelper::ChooseRandomGame(GameWeights weights) {
    numGameRandom = RemoteConfigSDK::Data().num_Game_Random;

    float lowest = 0;
    for (const auto& [game, weight] : weights) lowest = std::min(lowest, weight);
    for (auto& [game, weight] : weights) weight -= lowest;

    Games games;
    while (std::ssize(games) < numGameRandom && !weights.empty()) {
        games.push_back(DrawByWeight(weights));
        weights.erase(games.back());
    }
    return games;
}

}  // namespace game::room
