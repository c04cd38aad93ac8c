// A slowly changing list of made-up public rooms, so that the room list never looks empty. Joining one hosts it on the
// phone, with bots as its players.
#pragma once

#include "game/data/records/game_container.h"
#include "game/foundation/singleton.h"

namespace game::room {

// The remote key "fake_room_config". The three texts are a number, or bounds such as "3,5".
struct FakeRoomConfig {
    int numFakeRoom = 5;
    std::string numOfPlayer = "3,5";
    std::string maxPlayer = "5,6";
    std::string numOfGame = "5";
    std::vector<std::string> listGame;  // scenes, the most wanted first
};
BOOST_DESCRIBE_STRUCT(FakeRoomConfig, (), (numFakeRoom, numOfPlayer, maxPlayer, numOfGame, listGame))

// It runs from its first use, once the remote configuration has loaded.
class FakeListRoomManager : public Actor, public SingletonDataClass<FakeListRoomManager> {
public:
    static constexpr float updateListRoomInterval = 5;

    FakeListRoomManager() { StartRoutine(IERun()); }

    // One that is not full, if there is any.
    std::optional<GameContainer> GetRandomRoom() const;
    // Hosts the room on this phone, with a random series.
    static void Join(const GameContainer& room);

    std::vector<GameContainer> listFakeRoom;

private:
    Routine IERun();
    void UpdateListRoomFake();
    void AddSingleRoom();
    void AddNewRoom();
    void RemoveRandomRoom();
    void UpdateRandomRoom();
    std::vector<std::string> GetListGame(int numGame) const;

    FakeRoomConfig config;
};

}  // namespace game::room
