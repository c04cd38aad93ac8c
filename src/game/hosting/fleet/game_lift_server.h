// A room server as a process of the cloud's fleet. It waits warm, opens the room that the service hands it, and ends
// with that room.
#pragma once

#include "game/foundation/singleton.h"
#include "game/hosting/setup/vantor_args.h"
#include "platform/cloud/server_process.h"

namespace game::hosting {

class GameLiftServer final : public FastSingleton<GameLiftServer> {
public:
    static constexpr int kFirstPort = cloud::kFirstSessionPort;
    static constexpr int kLastPort = cloud::kLastSessionPort;

    // Names the session after a RoomAdditionalData text. Its bots come off the session's player limit.
    void UpdateGameSession(std::string additionalData);
    // Tells the service and quits, once.
    void FinalizeServerProcessShutdown();

    // The service's answer about one of the session's player sessions: accepted once, when its player arrives.
    cloud::Answer<cloud::PlayerSession> AcceptPlayerSession(std::string playerSessionId);
    // Gives its place back, once. A call that does not reach the service fails as well as one that it refuses.
    cloud::Answer<> RemovePlayerSession(std::string playerSessionId);

    // The log file that the ready report names: the production hosts' with -isProd, on Linux with -linux too, and
    // otherwise one in the user's home folder. With `portFolder`, the log lies in a folder named after that port,
    // for several processes on one host.
    static std::string LogPathOf(const VantorArgs& arguments, std::optional<std::uint16_t> portFolder = {});

private:
    void OnCreate() override;
    void OnQuit() override { FinalizeServerProcessShutdown(); }

    Routine IEProcessReady();
    void OnStartGameSession(const cloud::SessionStart& order);
    void OnConnectedChanged(bool isConnected);
    Routine IEUpdateGameSession();
    Routine IEShutDown();
    Routine IERemovePlayerSession(std::string playerSessionId, cloud::Answer<> removed);

    std::optional<cloud::ServerProcess> service;  // none in a process that the service did not start
    std::string gameSessionId;
    int originMaxPlayers = 0;
    std::string roomStatus;  // the last one reported
    bool isShuttingDown = false;
};

// A sign of life to look for in a room server's log: one marker line each frame while the process runs the fleet's
// side, and nothing else.
class CheckGameliftServer final : public Component {
public:
    static constexpr char kMarker[] = "The fleet's side runs";

private:
    void OnUpdate() override {
        if (GameLiftServer::Instance()) Log::Info(kMarker);
    }
};

}  // namespace game::hosting
