// The room that the player is in, or that a room server runs.
#pragma once

#include "game/core/match/game_enum.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/records/game_container.h"
#include "game/foundation/singleton.h"
#include "game/room/messages/room_messages.h"

namespace game::room {

BOOST_DEFINE_ENUM_CLASS(JoinRoomType, TRAINING, CREATE, JOIN, QUICK_PLAY)

class CurrentRoomDataHolder : public SingletonDataClass<CurrentRoomDataHolder> {
public:
    std::string roomName;
    std::string roomPassword;
    std::string roomCode;
    std::string gameliftSessionId;
    std::string hostName;
    std::string roomHostCostumeJson;
    int roomMaxNumberOfPlayer = 0;  // bots included
    int numBot = 0;                 // at the room's start
    bool isBotRoom = false;         // a fake room, hosted on this phone
    RoomType roomType = RoomType::RANDOM_GAME;
    JoinRoomType joinRoomType = JoinRoomType::TRAINING;

    std::vector<std::string> listGame;  // the series' scenes
    // Only the leaderboard advances it: from then on it is the number, from 1, of the game just played.
    int currentGameIndex = 0;

    // Before joining or hosting that room.
    void SetCurrentRoomData(const GameContainer& room);
    // Before hosting a room of six on the phone. With no scenes given, the list stays.
    void MakeUpLocalRoomData(std::optional<std::vector<std::string>> scenes = {});
    void SetListGame(std::vector<std::string> scenes);
    void ResetForReplay() { currentGameIndex = 0; }
    // Keeps the password, the code, the size, the session and the two types.
    void ClearRoomData();

    // Throws when the index is past the list.
    const std::string& CurrGame() const { return listGame.at(currentGameIndex); }
    // Goes back to the first game instead; empty when there is none.
    std::string GetGameScene();

    bool IsHavingRoomData() const { return roomMaxNumberOfPlayer != 0 && !listGame.empty(); }
    bool IsPrivateRoom() const { return !roomPassword.empty(); }
    bool IsRoomFull() const;
    // Of the game just played.
    bool IsLastGame() const { return currentGameIndex == std::ssize(listGame); }
    bool IsFistGame() const { return currentGameIndex == 1; }

    EventParameters InduceDataForEnterRoomEvent() const;
    EventParameters InduceDataForEnterTutorialEvent(GameEnum game) const;
    EventParameters InduceDataForTutorialConfirmEvent(GameEnum game, int time) const;
    EventParameters InduceDataForGameStartEvent(GameEnum game) const;
    EventParameters InduceDataForRoundEndEvent(GameEnum game, int rank) const;
    EventParameters InduceDataForGameEndEvent() const;

private:
    EventParameters Describe(std::initializer_list<const char*> keys, GameEnum game = {}) const;
};

}  // namespace game::room
