/*
 * Turns the stored catalogue into what a room needs: the config behind a title or scene name,
 * lists of scenes, and the details of a new room. The constructor takes the games over and
 * rewrites their prefabs once, before any lookup can run. Lookups return pointers into the stored
 * vector, not copies, so two lookups of the same game can be compared by address.
 */
#include "game/room/sequence/mini_game_manager.h"

#include "game/data/cloud/room_database.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/foundation/math_helper.h"
#include "game/foundation/unicode.h"
#include "platform/net/net.h"

namespace game::room {
namespace {

// Goes down into the themes too, as each theme is a Game with a scene and characters of its own.
// The scene name keeps the keys apart: scene "A" gives "A/Player" and "A/Bot". A null prefab stays
// null.
void MakeSpawnable(std::vector<Game>& games) {
    for (Game& game : games) {
        if (game.playerPrefab) game.playerPrefab = Spawnable(game.gameScene + "/Player", game.playerPrefab);
        if (game.botPrefab) game.botPrefab = Spawnable(game.gameScene + "/Bot", game.botPrefab);
        MakeSpawnable(game.themeList);
    }
}

const Game* FindScene(const std::vector<Game>& games, std::string_view scene) {
    for (const Game& game : games) {
        if (game.gameScene == scene) return &game;
        if (const Game* theme = FindScene(game.themeList, scene)) return theme;
    }
    return nullptr;
}

}  // namespace

ListGameRemoteConfig ListGameRemoteConfig::Current() {
    return RemoteConfigSDK::Parse<ListGameRemoteConfig>(&RemoteConfigData::list_game);
}

MiniGameManager::MiniGameManager(std::vector<Game> games) : listAllGame(std::move(games)) {
    MakeSpawnable(listAllGame);
}

const Game* MiniGameManager::FindGameConfig(GameEnum title) const {
    const auto found = std::ranges::find(listAllGame, title, &Game::gameTitle);
    return found == listAllGame.end() ? nullptr : &*found;
}

const Game* MiniGameManager::GetGameConfig(std::string_view name) const {
    // The exact search has to finish over all games and themes first. With scenes "RaceNight" and
    // "Race" in that order, "Race" would otherwise stop at "RaceNight".
    if (const Game* exact = FindScene(listAllGame, name)) return exact;
    // Looks at the games only, not at their themes. An empty name is ruled out because every
    // string contains it, so it would match the first game.
    const auto found = std::ranges::find_if(
        listAllGame, [&](const Game& game) { return !name.empty() && game.gameScene.find(name) != std::string::npos; });
    return found == listAllGame.end() ? nullptr : &*found;
}

std::vector<std::string> MiniGameManager::KnownScenes(const std::vector<std::string>& names) const {
    std::vector<std::string> scenes;
    for (const std::string& name : names) {
        // Order and repeats are kept: two names that lead to the same game give its scene twice.
        if (const Game* game = GetGameConfig(name)) scenes.push_back(game->gameScene);
    }
    return scenes;
}

std::vector<std::string> MiniGameManager::GetListGameForRoom(int numGame) const {
    std::vector<std::string> scenes;
    for (const int index : MathHelper::GetRandomIntList(numGame, static_cast<int>(listAllGame.size()))) {
        scenes.push_back(listAllGame[index].gameScene);
    }
    return scenes;
}

std::string MiniGameManager::GetGameString(const std::vector<std::string>& scenes) {
    // Scenes "A" and "B" become "A.B"; an empty list becomes an empty string.
    return fmt::format("{}", fmt::join(scenes, "."));
}

std::string MiniGameManager::GetRandomRoomName() {
    const std::vector<std::string> names = Split(RemoteConfigSDK::Data().default_room_name, ',');
    return names.empty() ? "" : Random::Pick(names);
}

GameContainer MiniGameManager::CreateRandomRoomInfo(const std::vector<std::string>& scenes, int numBotAtStart,
                                                    std::string hostName, int maxPlayers) {
    return {.roomName = GetRandomRoomName(),
            .roomCode = RoomDatabase::RandomFakeRoomId(),
            .maxPlayers = maxPlayers,
            .hostName = std::move(hostName),
            .gameString = GetGameString(scenes),
            .numBot = numBotAtStart};
}

}  // namespace game::room
