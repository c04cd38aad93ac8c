// The game-session service as a process of its fleet sees it. Its orders arrive on the main thread.
#pragma once

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/game_sessions.h"

namespace platform::cloud {

class ServerProcess final : public Referable {
public:
    // `token` is what the service put on the command line.
    explicit ServerProcess(std::string token);

    // Offers to run a session on that port. The offer is repeated after each reconnect.
    Answer<> ProcessReady(std::uint16_t port);
    // Its session's port listens.
    Answer<> ActivateGameSession() const { return Report(method::kActivateSession); }
    Answer<GameSession> UpdateGameSession(std::string sessionId, std::string name, int maxPlayers) const;
    Answer<> ProcessEnding() const { return Report(method::kProcessEnding); }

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
};

}  // namespace platform::cloud
