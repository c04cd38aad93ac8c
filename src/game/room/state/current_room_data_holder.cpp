/*
 * Keeps what this device knows about its room: its names and keys, its seats and bots, and the
 * scenes of the series with the index of the current one. The data comes either from a listed room
 * or from a room made up on the phone, and both ways start the series at its first game. The
 * network manager reads the keys to admit clients and the index to change scenes. The rest turns
 * these facts into parameters for analytics events, with the participants taken from
 * VadedNetworkFunction.
 */
#include "game/room/state/current_room_data_holder.h"

#include "game/room/sequence/random_game_helper.h"
#include "game/room/session/vaded_network_function.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::room {

// Takes over a listed room. A fake room with 4 current players gets 4 bots, while a real one with
// 4 players and 1 bot gets 1.
void CurrentRoomDataHolder::SetCurrentRoomData(const GameContainer& room) {
    roomName = room.roomName;
    roomCode = room.roomCode;
    roomPassword = room.password;
    roomHostCostumeJson = room.hostCostumeJson;
    hostName = room.hostName;
    roomMaxNumberOfPlayer = room.maxPlayers;
    // A fake room's players are all bots.
    numBot = room.isFakeRoom ? room.currentPlayers : room.numBot;
    isBotRoom = room.isFakeRoom;
    gameliftSessionId = room.uniqueId;
    listGame = room.GetListGame();
    currentGameIndex = 0;
}

void CurrentRoomDataHolder::MakeUpLocalRoomData(std::optional<std::vector<std::string>> scenes) {
    roomName = "Training";
    // Must agree with VadedNetworkManager::kMostSeats: the manager limits connections by its own
    // number, and IsRoomFull here counts by this one.
    roomMaxNumberOfPlayer = 6;
    roomPassword.clear();
    // The code of an earlier room is somebody else's by now.
    roomCode.clear();
    // No value keeps the present scenes, while an empty list clears them.
    if (scenes) listGame = std::move(*scenes);
    currentGameIndex = 0;
}

void CurrentRoomDataHolder::SetListGame(std::vector<std::string> scenes) {
    Log::Info("Set list game: {}", scenes.size());
    // The index stays where it was, so it can lie past the end of a shorter list until
    // GetGameScene puts it right.
    listGame = std::move(scenes);
}

// The password, the code and the number of seats stay, and are overwritten when the next room is
// filled in.
void CurrentRoomDataHolder::ClearRoomData() {
    isBotRoom = false;
    numBot = currentGameIndex = 0;
    roomHostCostumeJson = hostName = roomName = "";
    listGame.clear();
    Log::Info("num game after clear: {}", listGame.size());
}

std::string CurrentRoomDataHolder::GetGameScene() {
    // Changes the index as well as reading it: after the last of three games, index 3 becomes 0
    // and the series starts over. An empty list returns before CurrGame, which needs an entry.
    if (currentGameIndex >= std::ssize(listGame)) currentGameIndex = 0;
    Log::Info("List game count: {}, index: {}", listGame.size(), currentGameIndex);
    if (listGame.empty()) return {};
    Log::Info("Game scene: {}", CurrGame());
    return CurrGame();
}

bool CurrentRoomDataHolder::IsRoomFull() const {
    // With six seats, 2 bots and 4 people fill the room. The bots are those of the room's data,
    // not the manager's `NumBot`.
    return numBot + VadedNetworkManager::Instance()->numPlayers() >= roomMaxNumberOfPlayer;
}

// Works out all the facts, then picks the ones asked for, in the order of `keys`. Each key must be
// one of the names below, because the result of Find is used unchecked. Of six participants with
// two bots, `player_no` is 6 and `real_player` is 4; before a series is announced both are 0.
EventParameters CurrentRoomDataHolder::Describe(std::initializer_list<const char*> keys, GameEnum game) const {
    const auto& entries = VadedNetworkFunction::Instance()->listPlayerWaitingData;
    const Json facts = Json::Members{
        {"round_no", RandomGameHelper::Instance().numGameRandom},
        {"room_name", roomName},
        {"game_name", EnumName(game)},
        {"game_type", EnumName(joinRoomType)},
        {"player_no", entries.size()},
        {"real_player", std::ranges::count(entries, false, &PlayerWaitingInfoData::isBot)},
        {"has_password", IsPrivateRoom()},
        {"is_fake_room", isBotRoom},
    };
    EventParameters parameters;
    for (const char* key : keys) parameters.emplace_back(key, *facts.Find(key));
    return parameters;
}

EventParameters CurrentRoomDataHolder::InduceDataForEnterRoomEvent() const {
    Json parameters =
        Describe({"round_no", "room_name", "player_no", "real_player", "game_type", "has_password", "is_fake_room"});
    // No series has been announced yet, so these count seats.
    parameters["player_no"] = roomMaxNumberOfPlayer;
    // Replaces the value from Describe: one person in a room for six is reported as 6 and 1.
    parameters["real_player"] = VadedNetworkManager::Instance()->roomSlots.size();
    return parameters.AsObject();
}

EventParameters CurrentRoomDataHolder::InduceDataForEnterTutorialEvent(GameEnum game) const {
    return Describe({"round_no", "room_name", "game_name", "game_type", "player_no", "real_player", "is_fake_room"},
                    game);
}

EventParameters CurrentRoomDataHolder::InduceDataForTutorialConfirmEvent(GameEnum game, int time) const {
    EventParameters parameters = InduceDataForEnterTutorialEvent(game);
    parameters.emplace_back("time", time);
    return parameters;
}

EventParameters CurrentRoomDataHolder::InduceDataForGameStartEvent(GameEnum game) const {
    return Describe({"room_name", "game_name", "player_no", "round_no", "game_type", "real_player", "is_fake_room"},
                    game);
}

EventParameters CurrentRoomDataHolder::InduceDataForRoundEndEvent(GameEnum game, int rank) const {
    // Built on the start event, so a key added there shows up here as well.
    EventParameters parameters = InduceDataForGameStartEvent(game);
    parameters.emplace_back("rank", rank);
    return parameters;
}

EventParameters CurrentRoomDataHolder::InduceDataForGameEndEvent() const {
    // Names no game, since it covers the whole series.
    return Describe({"room_name", "player_no", "round_no", "game_type", "real_player", "is_fake_room"});
}

}  // namespace game::room
