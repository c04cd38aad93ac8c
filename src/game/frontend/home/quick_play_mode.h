// One tap into a series: a public room with a free seat if there is one, and otherwise a room of bots on this phone.
#pragma once

#include "game/hosting/switch/server_communication.h"

namespace game::frontend {

// The remote key "quick_play_config": how many games a room on this phone plays, both bounds included.
struct QuickPlayConfig {
    int minNumGame = 0;
    int maxNumGame = 0;
};
BOOST_DESCRIBE_STRUCT(QuickPlayConfig, (), (minNumGame, maxNumGame))

class QuickPlayMode : public Component {
public:
    static constexpr int startDelay = 1;  // seconds in which the player can think again
    static constexpr int timeout = 5;     // seconds for the list to come
    static constexpr int tutorialDelay = 2;

    // Its popup stays up until the room replaces the scene, or shows a notice of its own. During the first-launch
    // tutorial it hosts the tutorial's room here, with its games in order.
    void FindingRoom();
    static std::vector<std::string> GetListGameForRoom();

private:
    Routine IEFindingRoom();
    Routine IEFindingRoom2();
    void StartTutorialGame() const;
    void CancelFindingRoom();
    void OnGetListRoom(RoomList listRoom) const;
    void JoinRandomBotRoom() const;
    void StartLocalRoom() const;

    QuickPlayConfig quickPlayConfig;
};

}  // namespace game::frontend
