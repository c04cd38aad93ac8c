// The game-session service as a process of its fleet sees it. Its orders arrive on the main thread.
#pragma once

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/game_sessions.h"

namespace platform::cloud {

class ServerProcess final : public Referable {
public:
    // `token` is what the service put on the command line.
    explicit ServerProcess(std::string token);

    // Offers to run a session on that port, and tells where the log is. The offer is repeated after each reconnect.
    Answer<> ProcessReady(std::uint16_t port, std::vector<std::string> logPaths = {});
    // Its session's port listens.
    Answer<> ActivateGameSession() const { return Report(method::kActivateSession); }
    Answer<GameSession> UpdateGameSession(std::string sessionId, std::string name, int maxPlayers) const;
    Answer<> ProcessEnding() const { return Report(method::kProcessEnding); }
    // A player session of its own session: accepted once, when its player arrives, and removed once.
    Answer<PlayerSession> AcceptPlayerSession(std::string playerSessionId) const;
    Answer<> RemovePlayerSession(std::string playerSessionId) const;

    Event<const SessionStart&> onStartGameSession;
    Event<const GameSession&> onUpdateGameSession;
    Event<> onProcessTerminate;
    // Health checks are answered for as long as frames run, with this many players.
    std::function<int()> countPlayers = [] { return 0; };

private:
    Answer<> Report(const char* method) const;
    void OnPush(const std::string& topic, const Json& data);

    Connection& connection = Connection::Instance();
    std::string token;
    std::uint16_t port = 0;
    std::vector<std::string> logPaths;
};

}  // namespace platform::cloud
