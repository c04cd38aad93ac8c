/*
 * Groups logged-in users into matches and follows each match until its room is gone. The message
 * handlers and the disconnect event change playerQueue; a repeating Poll does the rest, turning
 * the queue into a match, asking ServerGameManager for a room and looking for it by id. A match
 * that waits too long puts its users back in the queue.
 */
#include "game/hosting/modules/match_making.h"

#include "game/foundation/guid.h"
#include "game/hosting/link/module_manager.h"
#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {

ServerMatchMaking::ServerMatchMaking() {
    AddDependency<MasterSpawner>();
    AddDependency<ServerAuthentication>();
    AddDependency<ServerGameManager>();
}

void ServerMatchMaking::Initialize(VantorServer& endpoint, ModuleManager& manager) {
    server = endpoint;
    authModule = manager.GetModule<ServerAuthentication>();
    gameManager = manager.GetModule<ServerGameManager>();
    masterSpawner = manager.GetModule<MasterSpawner>();
    endpoint.RegisterHandler<StartMatchMakingMsg>(this, [this](const auto& received, const auto&) {
        VantorLog::Info("[MatchMaking] - Player joining MatchMaking.");
        JoinQueue(received.connectionId);
    });
    endpoint.RegisterHandler<StopMatchMakingMsg>(
        this, [this](const auto& received, const auto&) { LeaveQueue(received.connectionId); });
    endpoint.transport.onServerDisconnected.Subscribe(this, &ServerMatchMaking::LeaveQueue);
    InvokeRepeating(MatchMakingPollRate, MatchMakingPollRate, [this] { Poll(); });
}

// Ignores a connection that has not logged in or is already queued, so a repeated start message
// adds no second entry. The user is copied, as the pointer leads into a list that changes with
// logins.
void ServerMatchMaking::JoinQueue(ConnectionId connection) {
    const UserContainer* user = authModule->GetUserByConnection(connection);
    const bool isQueued = std::ranges::count(playerQueue, connection, &UserContainer::connectionId) > 0;
    if (user && !isQueued) playerQueue.push_back(*user);
}

void ServerMatchMaking::LeaveQueue(ConnectionId connection) {
    std::erase_if(playerQueue, [&](const UserContainer& user) { return user.connectionId == connection; });
}

void ServerMatchMaking::Poll() {
    MatchQueue();
    // Cancel may add to playerQueue during this loop but leaves matchList alone, so the reference
    // stays valid; finished matches are erased after the loop.
    for (MatchContainer& match : matchList) UpdateMatch(match);
    std::erase_if(matchList, [](const MatchContainer& match) { return match.MatchComplete; });
}

void ServerMatchMaking::MatchQueue() {
    if (std::ssize(playerQueue) < MinimumPlayersForGame) {
        return VantorLog::Info("[MatchMaking] - Minimum players in queue not reached.");
    }
    if (masterSpawner->registeredSpawners.empty()) {
        return VantorLog::Info("[MatchMaking] - No spawners for players in queue.");
    }
    // The match takes the whole queue in reverse: A, B, C becomes C, B, A. Its id is made here, so
    // UpdateMatch can look the room up by it later.
    matchList.push_back({.matchUsers = {playerQueue.rbegin(), playerQueue.rend()},
                         .matchProperties = {.SceneName = "SuperAwesomeGame", .UniqueID = NewGuid()}});
    playerQueue.clear();
    gameManager->RequestGameSpawnStart(matchList.back().matchProperties);
}

void ServerMatchMaking::UpdateMatch(MatchContainer& match) {
    const GameContainer* room = gameManager->GetGameByUniqueID(match.matchProperties.UniqueID);
    if (match.InitMatch) {
        match.MatchComplete = !room;
    } else if (room) {
        match.InitMatch = true;
        for (const UserContainer& user : match.matchUsers) {
            server->SendToClient(user.connectionId, ChangeServerMsg::To(*room));
        }
    } else {
        // This is checked only at a poll. With one every 10 seconds, a match still waiting at 20
        // seconds is kept, and the first poll past 30 cancels it.
        if (Time::Utc() - match.matchStartTime > std::chrono::duration<double>(match.MatchTimeoutInSeconds))
            Cancel(match);
        VantorLog::Info("Server not active at this time");
    }
}

void ServerMatchMaking::Cancel(MatchContainer& match) {
    Log::Error("Server failed to start within timoue period. Cancelling match.");
    // JoinQueue looks each connection up again, so a user who is no longer logged in is not put
    // back.
    for (const UserContainer& user : std::exchange(match.matchUsers, {})) JoinQueue(user.connectionId);
    match.MatchComplete = true;
}

}  // namespace game::hosting
