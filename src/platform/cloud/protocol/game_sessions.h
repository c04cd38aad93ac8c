// The messages of the game-session service, which runs one server process for each session. See docs/game-sessions.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace platform::cloud {

namespace method {
inline constexpr char kSearchSessions[] = "sessions.search";
inline constexpr char kDescribeSession[] = "sessions.describe";
inline constexpr char kUpdateSession[] = "sessions.update";
inline constexpr char kStartPlacement[] = "placements.start";
inline constexpr char kDescribePlacement[] = "placements.describe";
inline constexpr char kStopPlacement[] = "placements.stop";
inline constexpr char kCreatePlayerSession[] = "playerSessions.create";

inline constexpr char kProcessReady[] = "process.ready";
inline constexpr char kActivateSession[] = "process.activate";
inline constexpr char kReportHealth[] = "process.health";
inline constexpr char kProcessEnding[] = "process.ending";
inline constexpr char kAcceptPlayerSession[] = "process.acceptPlayerSession";
inline constexpr char kRemovePlayerSession[] = "process.removePlayerSession";

inline constexpr char kDescribeInstances[] = "fleet.instances";
inline constexpr char kInstanceAccess[] = "fleet.access";
inline constexpr char kDescribePorts[] = "fleet.ports";
inline constexpr char kOpenPorts[] = "fleet.openPorts";
}  // namespace method

namespace topic {
inline constexpr char kStartSession[] = "process.startSession";
inline constexpr char kSessionUpdated[] = "process.sessionUpdated";
inline constexpr char kHealthCheck[] = "process.healthCheck";
inline constexpr char kTerminate[] = "process.terminate";
}  // namespace topic

// The flag after which a process of the fleet finds the secret that it shows in each of its calls.
inline constexpr char kProcessTokenFlag[] = "-ProcessToken";
// The ports on which the fleet's processes run their sessions.
inline constexpr std::uint16_t kFirstSessionPort = 7777;
inline constexpr std::uint16_t kLastSessionPort = 8887;
// In bytes, of a session's name and of each kind of its data.
inline constexpr std::size_t kMaxSessionText = 4096;

// The section "gameSessions" of the settings: the names by which clients ask for the fleet.
struct GameSessionSettings {
    std::string region;
    std::string identityPool;
    std::string fleetId;
    std::string alias;
    std::string testAlias;
    std::string queueId;
    std::string testQueueId;
};
BOOST_DESCRIBE_STRUCT(GameSessionSettings, (), (region, identityPool, fleetId, alias, testAlias, queueId, testQueueId))

BOOST_DEFINE_ENUM_CLASS(SessionStatus, ACTIVATING, ACTIVE, TERMINATING)

// Anybody may see all of it.
struct GameSession {
    std::string id;
    std::string name;
    SessionStatus status = SessionStatus::ACTIVATING;
    std::int64_t creationTime = 0;  // milliseconds since 1970
    std::string ipAddress;          // empty: wherever the client reaches the back-end
    std::uint16_t port = 0;
    std::string data;
    int maxPlayers = 0;
    int playerCount = 0;  // at the last health check
};
BOOST_DESCRIBE_STRUCT(GameSession, (), (id, name, status, creationTime, ipAddress, port, data, maxPlayers, playerCount))

struct SessionSearch {
    std::string identityPool;
    std::string aliasId;
    std::string sortExpression;  // "playerSessionCount" or "creationTimeMillis", and " ASC" or " DESC"
};
BOOST_DESCRIBE_STRUCT(SessionSearch, (), (identityPool, aliasId, sortExpression))

// Asks for a session or a placement.
struct Lookup {
    std::string identityPool;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(Lookup, (), (identityPool, id))

struct PlacementRequest {
    std::string identityPool;
    std::string queueName;
    std::string placementId;
    int maxPlayers = 0;
    std::string data;
    std::string privateData;  // only the session's process gets it
};
BOOST_DESCRIBE_STRUCT(PlacementRequest, (), (identityPool, queueName, placementId, maxPlayers, data, privateData))

BOOST_DEFINE_ENUM_CLASS(PlacementStatus, PENDING, FULFILLED, CANCELLED, TIMED_OUT, FAILED)

struct SessionPlacement {
    PlacementStatus status = PlacementStatus::PENDING;
    std::optional<GameSession> session;  // once it is fulfilled, which is when the session's port listens
};
BOOST_DESCRIBE_STRUCT(SessionPlacement, (), (status, session))

// The order to a warm process.
struct SessionStart {
    GameSession session;
    std::string privateData;
};
BOOST_DESCRIBE_STRUCT(SessionStart, (), (session, privateData))

struct ProcessReport {
    std::string token;
    std::uint16_t port = 0;  // on which it would run a session
    int playerCount = 0;
    std::vector<std::string> logPaths;  // where it writes its log, for the operator
};
BOOST_DESCRIBE_STRUCT(ProcessReport, (), (token, port, playerCount, logPaths))

BOOST_DEFINE_ENUM_CLASS(PlayerSessionStatus, RESERVED, ACTIVE)

// A player's place in a game session: reserved by a call, accepted once by the session's process when the player
// arrives, and gone once it is removed.
struct PlayerSession {
    std::string id;
    std::string sessionId;
    PlayerSessionStatus status = PlayerSessionStatus::RESERVED;
};
BOOST_DESCRIBE_STRUCT(PlayerSession, (), (id, sessionId, status))

struct PlayerSessionReport {
    std::string token;  // of the session's process
    std::string playerSessionId;
};
BOOST_DESCRIBE_STRUCT(PlayerSessionReport, (), (token, playerSessionId))

struct SessionUpdate {
    std::string token;  // of the session's process
    std::string sessionId;
    std::string name;
    int maxPlayers = 0;
};
BOOST_DESCRIBE_STRUCT(SessionUpdate, (), (token, sessionId, name, maxPlayers))

struct FleetQuery {
    std::string operatorKey;
    std::string fleetId;
};
BOOST_DESCRIBE_STRUCT(FleetQuery, (), (operatorKey, fleetId))

BOOST_DEFINE_ENUM_CLASS(ProcessState, Starting, Warm, Activating, Active, Ending)

// A process of the fleet, as its operator sees it.
struct FleetInstance {
    int processId = 0;
    std::string ipAddress;
    std::uint16_t port = 0;
    ProcessState state = ProcessState::Starting;
    std::string sessionId;
    std::vector<std::string> logPaths;  // as the process reported them
};
BOOST_DESCRIBE_STRUCT(FleetInstance, (), (processId, ipAddress, port, state, sessionId, logPaths))

struct InstanceQuery {
    std::string operatorKey;
    std::string fleetId;
    std::string instanceId;  // a process id of `fleet.instances`, as text
};
BOOST_DESCRIBE_STRUCT(InstanceQuery, (), (operatorKey, fleetId, instanceId))

// How the operator reaches the host of a process. The fleet hands out no secret: the host takes the operator's own
// key, for the user that its node runs as.
struct InstanceAccess {
    std::string instanceId;
    std::string ipAddress;  // empty: wherever the operator reaches the back-end
    std::string userName;
    std::string operatingSystem;
};
BOOST_DESCRIBE_STRUCT(InstanceAccess, (), (instanceId, ipAddress, userName, operatingSystem))

BOOST_DEFINE_ENUM_CLASS(PortProtocol, TCP, UDP)

// Inbound traffic that the hosts of the fleet let in.
struct IpPermission {
    std::uint16_t fromPort = 0;
    std::uint16_t toPort = 0;
    PortProtocol protocol = PortProtocol::TCP;
    std::string ipRange;  // IPv4, as "203.0.113.0/24"

    bool operator==(const IpPermission&) const = default;
};
BOOST_DESCRIBE_STRUCT(IpPermission, (), (fromPort, toPort, protocol, ipRange))

struct PortsUpdate {
    std::string operatorKey;
    std::string fleetId;
    std::vector<IpPermission> permissions;  // to add
};
BOOST_DESCRIBE_STRUCT(PortsUpdate, (), (operatorKey, fleetId, permissions))

}  // namespace platform::cloud
