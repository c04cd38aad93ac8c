// The fleet's server processes. It keeps some warm, and replaces any that ends, hangs or fails its health checks.
#pragma once

#include <list>

#include "backend/hub.h"
#include "backend/sessions/session_registry.h"
#include "platform/cloud/protocol/game_sessions.h"
#include "platform/engine/launcher.h"

namespace backend {

// The section "fleet" of the settings file.
struct FleetSettings {
    int warmProcesses = 1;
    int maxProcesses = 5;
    std::string program;
    std::string publicAddress;
    std::string operatorKeySha256;
    // The name under which a host registers its pool when several share a PostgreSQL store; drawn when left out.
    std::string host;
    // Runs the host's rooms and nothing else: it listens only for them, on loopback, and leaves the players to other
    // nodes on the same PostgreSQL store.
    bool poolOnly = false;
    // A host reports twice a second; one that has been silent this long, in seconds, is taken out of the fleet.
    double hostSilentAfter = 4;
};
BOOST_DESCRIBE_STRUCT(FleetSettings, (),
                      (warmProcesses, maxProcesses, program, publicAddress, operatorKeySha256, host, poolOnly,
                       hostSilentAfter))

struct FleetOptions {
    FleetSettings settings;
    GameSessionSettings names;
    std::shared_ptr<Launcher> launcher;
    std::vector<std::string> arguments;  // of every process
    bool warmFromStart = true;           // otherwise from the first time that somebody asks for sessions
    // Shared by the nodes of several hosts; a node alone has none, and its pool is the whole fleet.
    std::shared_ptr<SessionRegistry> registry;
};

struct FleetProcess {
    std::unique_ptr<Process> process;
    std::string tokenDigest;
    ProcessState state = ProcessState::Starting;
    double stateSince = 0;
    SessionId link = 0;  // the connection that its orders go to
    std::uint16_t port = 0;
    double checkedAt = 0;
    int missedChecks = 0;

    std::vector<std::string> logPaths;  // as it reported them when it got ready

    std::optional<GameSession> session;
    std::string alias;                          // under which the session is found
    std::vector<PlayerSession> playerSessions;  // of the session, until they are removed
};

class ProcessPool : public Referable {
public:
    ProcessPool(Hub& hub, const FleetOptions& options);
    // Its processes end with it, except those whose session runs.
    ~ProcessPool() override;

    void KeepWarm() { isWanted = true; }
    // Several times a second.
    void Tick();

    std::list<FleetProcess>& Processes() { return processes; }
    // The one that was given this token. Throws a Denied failure for any other text.
    FleetProcess& Owner(const std::string& token);
    void Enter(FleetProcess& process, ProcessState state);
    // Tells it to end, and kills it if it lingers.
    void Terminate(FleetProcess& process, std::string_view reason);

    Event<> onWarm;
    // It will run no session from now on.
    Event<const FleetProcess&> onEnding;

private:
    Json OnReady(const Call& call);
    Json OnHealthy(const Call& call);
    Json OnAcceptPlayerSession(const Call& call);
    Json OnRemovePlayerSession(const Call& call);
    // One of the session's player sessions, for the session's own process. Throws a NotFound failure for any other.
    std::pair<FleetProcess&, std::vector<PlayerSession>::iterator> PlayerSessionOf(const Call& call);
    void OnLinkClosed(SessionId link);

    void Watch(FleetProcess& process);
    void CheckHealth(FleetProcess& process);
    void Replenish();
    void Launch();
    void BackOff();
    double Now() const { return hub.clock->Now(); }

    Hub& hub;
    const FleetOptions& options;
    std::list<FleetProcess> processes;
    bool isWanted = options.warmFromStart;
    double launchAt = 0;
    double launchDelay = 0;
};

}  // namespace backend
