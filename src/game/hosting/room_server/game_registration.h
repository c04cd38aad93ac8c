// A room server's module that opens the room of its command line, and keeps it on the master's list while it waits.
#pragma once

#include "game/hosting/link/vantor_module.h"

namespace game::hosting {

class GameRegistration final : public VantorModule {
public:
    static constexpr float kReportInterval = 2;

    std::string GameScene;
    std::string listenAddress{kLoopback};

private:
    // Throws when the room cannot be opened.
    void Initialize(VantorClient& endpoint, ModuleManager&) override;

    void GatherCmdArgs();
    void StartReporting();
    void SendGameRegistrationToGameManager();
    void SendGameStatusToGameManager();
    void GameStart();
    void RegisterWhenRePlay();

    Ref<VantorClient> client;
    GameContainer room;
    RoutineHandle reporting;  // only while the room waits
    bool registedToMasterServer = false;
};

}  // namespace game::hosting
