// A room server as a process of the cloud's fleet. It waits warm, opens the room that the service hands it, and ends
// with that room.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/cloud/server_process.h"

namespace game::hosting {

class GameLiftServer final : public FastSingleton<GameLiftServer> {
public:
    static constexpr int kFirstPort = 7777;
    static constexpr int kLastPort = 8887;

    // Names the session after a RoomAdditionalData text. Its bots come off the session's player limit.
    void UpdateGameSession(std::string additionalData);
    // Tells the service and quits, once.
    void FinalizeServerProcessShutdown();

private:
    void OnCreate() override;
    void OnQuit() override { FinalizeServerProcessShutdown(); }

    Routine IEProcessReady();
    void OnStartGameSession(const cloud::SessionStart& order);
    void OnConnectedChanged(bool isConnected);
    Routine IEUpdateGameSession();
    Routine IEShutDown();

    std::optional<cloud::ServerProcess> service;  // none in a process that the service did not start
    std::string gameSessionId;
    int originMaxPlayers = 0;
    std::string roomStatus;  // the last one reported
    bool isShuttingDown = false;
};

}  // namespace game::hosting
