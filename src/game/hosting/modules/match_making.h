// The master server's optional queue, which gathers users, has a room started for them and sends them there.
#pragma once

#include "game/hosting/master/server_game_manager.h"
#include "game/hosting/modules/authentication.h"

namespace game::hosting {

// One group of users and the room asked for on their behalf. It waits until InitMatch is set or
// the wait is cancelled, and is dropped at the end of the poll that sets MatchComplete.
struct MatchContainer {
    static constexpr double MatchTimeoutInSeconds = 30;

    std::vector<UserContainer> matchUsers;
    RequestSpawnStartMsg matchProperties;
    // Taken as the match is built, just before its room is requested, so the timeout covers the
    // room's whole start.
    UtcTime matchStartTime = Time::Utc();
    bool InitMatch = false;  // its users have been sent to the room
    bool MatchComplete = false;
};

class ServerMatchMaking final : public VantorModule {
public:
    ServerMatchMaking();

    // The least, not the most: a poll takes the whole queue, so with 1 here three waiting users
    // still share one match.
    int MinimumPlayersForGame = 1;
    float MatchMakingPollRate = 10;

    // Copies of login entries; JoinQueue keeps them to one per connection.
    std::vector<UserContainer> playerQueue;
    std::vector<MatchContainer> matchList;

private:
    void Initialize(VantorServer& endpoint, ModuleManager& manager) override;

    void JoinQueue(ConnectionId connection);
    void LeaveQueue(ConnectionId connection);
    void Poll();
    void MatchQueue();
    void UpdateMatch(MatchContainer& match);
    void Cancel(MatchContainer& match);

    Ref<VantorServer> server;
    Ref<ServerAuthentication> authModule;
    Ref<ServerGameManager> gameManager;
    Ref<MasterSpawner> masterSpawner;
};

class ClientMatchMaking final : public VantorModule {
public:
    void SendStartMatchMaking(const StartMatchMakingMsg& request) const { client->Send(request); }
    void SendStopMatchMaking() const { client->Send(StopMatchMakingMsg{}); }

private:
    void Initialize(VantorClient& endpoint, ModuleManager&) override { client = endpoint; }

    Ref<VantorClient> client;
};

}  // namespace game::hosting
