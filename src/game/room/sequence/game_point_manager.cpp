/*
 * Keeps a weight for each game in Preferences under the game's enum name. InitGamePoint and
 * ResetPoint fill the weights, PlayGame shifts them, and GetDictGamesPointOnline sums those that
 * the room's players bring. MiniGameManager's list decides which games count.
 */
#include "game/room/sequence/game_point_manager.h"

#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/engine/preferences.h"

namespace game::room {
namespace {

void Store(GameEnum game, float weight) {
    Preferences::Instance().SetFloat(EnumName(game), weight);
}

}  // namespace

void GamePointManager::InitGamePoint() const {
    for (const GameEnum game : GetListGameEnum()) {
        // Only missing keys are filled, so stored weights survive and a newly added game starts at
        // initPoint.
        if (!Preferences::Instance().HasKey(EnumName(game))) Store(game, initPoint);
    }
}

void GamePointManager::ResetPoint() const {
    for (const GameEnum game : GetListGameEnum()) Store(game, initPoint);
}

void GamePointManager::PlayGame(GameEnum played) const {
    const GameWeights weights = GetDictGamesPoint();
    for (const auto& [game, weight] : weights) {
        // What the played game loses is shared among the others, which keeps the sum level: with
        // four games and a minusGamePoint of 3, one loses 3 and three gain 1 each. The floor of 1
        // prevents a division by zero when there is a single game.
        Store(game, game == played ? weight - minusGamePoint
                                   : weight + minusGamePoint / std::max<float>(weights.size() - 1, 1));
    }
}

float GamePointManager::GetPointForGame(GameEnum game) const {
    return Preferences::Instance().GetFloat(EnumName(game));
}

GameWeights GamePointManager::GetDictGamesPoint() const {
    GameWeights weights;
    for (const GameEnum game : GetListGameEnum()) weights[game] = GetPointForGame(game);
    return weights;
}

GameWeights GamePointManager::GetDictGamesPointOnline() const {
    GameWeights sums;
    for (std::size_t index = 0; const GameEnum game : GetListGameEnum()) {
        float& sum = sums[game];
        for (const auto& player : VadedNetworkManager::Instance()->RoomPlayers()) {
            // Weights are matched by position, so a player's list must follow the order of
            // GetListGameEnum. A shorter list adds nothing for the rest: {5, 3} and {4} give 9 and
            // 3.
            if (index < player->listGamePoints.size()) sum += player->listGamePoints[index];
        }
        ++index;
    }
    return sums;
}

std::vector<GameEnum> GamePointManager::GetListGameEnum() const {
    std::vector<GameEnum> titles;
    for (const Game& game : MiniGameManager::Instance().ListGame()) titles.push_back(game.gameTitle);
    return titles;
}

}  // namespace game::room
