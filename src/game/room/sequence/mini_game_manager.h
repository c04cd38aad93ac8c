// The catalogue of the mini-games that this build has.
#pragma once

#include "game/core/match/game.h"
#include "game/data/records/game_container.h"
#include "game/foundation/singleton.h"

namespace game::room {

// The remote key "list_game". Its list of scenes is not consulted.
struct ListGameRemoteConfig {
    static ListGameRemoteConfig Current();

    int numGameRandom = 4;  // of a random training series
    int max_game_a_round = 6;
};
BOOST_DESCRIBE_STRUCT(ListGameRemoteConfig, (), (numGameRandom, max_game_a_round))

class MiniGameManager : public SingletonDataClass<MiniGameManager> {
public:
    // Makes the games' characters spawnable on this device.
    explicit MiniGameManager(std::vector<Game> games = {});

    const std::vector<Game>& ListGame() const { return listAllGame; }
    // Null when the catalogue lacks it.
    const Game* FindGameConfig(GameEnum title) const;
    // The game or theme of that scene, or else the first game whose scene contains the name; null when there is none.
    const Game* GetGameConfig(std::string_view name) const;
    // The scenes that these names stand for, leaving out those that the catalogue lacks.
    std::vector<std::string> KnownScenes(const std::vector<std::string>& names) const;
    // That many different games in random order, or as many as there are.
    std::vector<std::string> GetListGameForRoom(int numGame) const;

    static int MaxGameARound() { return ListGameRemoteConfig::Current().max_game_a_round; }
    static std::string GetGameString(const std::vector<std::string>& scenes);
    static std::string GetRandomRoomName();
    static GameContainer CreateRandomRoomInfo(const std::vector<std::string>& scenes, int numBotAtStart,
                                              std::string hostName, int maxPlayers);

    // The scenes picked for the room that is being made.
    std::vector<std::string> ListGameSelected;

private:
    std::vector<Game> listAllGame;
};

}  // namespace game::room
