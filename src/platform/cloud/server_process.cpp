/*
 * Speaks for one game process to the session service over the shared connection. Calls go out with
 * the process's token, and pushes come back through OnPush, which raises the matching event or
 * answers a health check. The port and log paths given to ProcessReady are kept, because later
 * reports and the repeated offer after a reconnect send them again.
 */
#include "platform/cloud/server_process.h"

namespace platform::cloud {

ServerProcess::ServerProcess(std::string token) : token(std::move(token)) {
    connection.onPush.Subscribe(this, &ServerProcess::OnPush);
    // The service sends its orders to the connection on which it last heard this.
    connection.onConnectedChanged.Subscribe(this, [this](bool connected) {
        // Port 0 means that ProcessReady has not been called yet, so there is no offer to repeat.
        if (connected && port != 0) Report(method::kProcessReady);
    });
}

Answer<> ServerProcess::ProcessReady(std::uint16_t offered, std::vector<std::string> paths) {
    // Both are stored before the call, because Report reads them from the members.
    port = offered;
    logPaths = std::move(paths);
    return Report(method::kProcessReady);
}

Answer<PlayerSession> ServerProcess::AcceptPlayerSession(std::string playerSessionId) const {
    return connection.Call<PlayerSession>(method::kAcceptPlayerSession,
                                          ToJson(PlayerSessionReport{token, std::move(playerSessionId)}));
}

Answer<> ServerProcess::RemovePlayerSession(std::string playerSessionId) const {
    return connection.Call(method::kRemovePlayerSession,
                           ToJson(PlayerSessionReport{token, std::move(playerSessionId)}));
}

Answer<GameSession> ServerProcess::UpdateGameSession(std::string sessionId, std::string name, int maxPlayers) const {
    const SessionUpdate update{token, std::move(sessionId), std::move(name), maxPlayers};
    return connection.Call<GameSession>(method::kUpdateSession, ToJson(update));
}

Answer<> ServerProcess::Report(const char* method) const {
    // The players are counted anew for each report, so `countPlayers` must hold a function
    // whenever one goes out.
    return connection.Call(method, ToJson(ProcessReport{token, port, countPlayers(), logPaths}));
}

void ServerProcess::OnPush(const std::string& topic, const Json& data) {
    if (topic == topic::kStartSession) onStartGameSession(FromJson<SessionStart>(data));
    if (topic == topic::kSessionUpdated) onUpdateGameSession(FromJson<GameSession>(data));
    if (topic == topic::kHealthCheck) Report(method::kReportHealth);
    if (topic == topic::kTerminate) onProcessTerminate();
}

}  // namespace platform::cloud
