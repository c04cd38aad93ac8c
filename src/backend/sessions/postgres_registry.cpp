/*
 * Keeps hosts, placements and sessions in three PostgreSQL tables, so that several nodes can share
 * them. A placement is added waiting and without a host, is given one by Place, and waits until
 * Settle or Expire closes it; if its host falls silent or is removed, it goes back to having none.
 * Conditions within the statements, not state in this process, decide which node wins when two act
 * at once. Ages are measured by the database's clock, so the hosts' clocks need not agree.
 */
#include <libpq-fe.h>

#include "backend/sessions/session_registry.h"
#include "backend/store/postgres_client.h"

namespace backend {
namespace {

using pg::Field;
using pg::Result;

// The advisory lock lasts until COMMIT and makes nodes that start together take turns, since
// CREATE ... IF NOT EXISTS can still fail when two run it at once. Running it all again changes
// nothing.
constexpr char kSchema[] = R"(
    SET client_min_messages = warning;
    BEGIN;
    SELECT pg_advisory_xact_lock(7460102);
    CREATE TABLE IF NOT EXISTS fleet_hosts (
        host TEXT PRIMARY KEY, address TEXT NOT NULL, free_slots INT NOT NULL, load INT NOT NULL,
        reported_at TIMESTAMPTZ NOT NULL DEFAULT now());
    CREATE TABLE IF NOT EXISTS fleet_placements (
        id TEXT PRIMARY KEY, requester TEXT NOT NULL, alias TEXT NOT NULL, request TEXT NOT NULL,
        placement TEXT NOT NULL, waiting BOOLEAN NOT NULL DEFAULT true, host TEXT,
        made_at TIMESTAMPTZ NOT NULL DEFAULT now());
    CREATE INDEX IF NOT EXISTS waiting_placements ON fleet_placements (host) WHERE waiting;
    CREATE TABLE IF NOT EXISTS fleet_sessions (
        id TEXT PRIMARY KEY, alias TEXT NOT NULL, host TEXT NOT NULL, session TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_alias ON fleet_sessions (alias);
    COMMIT;
)";

// A host's placements that wait count against its free slots and towards its load, until it settles them and
// reports its sessions. The host is locked while its slot is taken, and a host that another node is placing on is
// passed over rather than waited for.
constexpr char kPlace[] = R"(
    WITH chosen AS (
        SELECT host FROM fleet_hosts AS h,
            LATERAL (SELECT count(*) AS waiting FROM fleet_placements AS p WHERE p.waiting AND p.host = h.host) AS w
        WHERE h.free_slots > w.waiting AND h.reported_at > now() - make_interval(secs => $2::float8)
        ORDER BY h.load + w.waiting, h.host LIMIT 1 FOR UPDATE OF h SKIP LOCKED)
    UPDATE fleet_placements SET host = chosen.host FROM chosen
    WHERE id = $1 AND waiting AND fleet_placements.host IS NULL RETURNING chosen.host)";

// The limit is the exact complement of the one in kPlace: a host last heard of silentAfter seconds
// ago or longer is taken out, a younger one can be placed on. As it is one statement, no other
// node sees a host gone while its sessions are still listed. Of two nodes that run it together,
// one gets the host's name.
constexpr char kTakeOut[] = R"(
    WITH gone AS (
        DELETE FROM fleet_hosts WHERE reported_at <= now() - make_interval(secs => $1::float8) RETURNING host),
    sessions AS (DELETE FROM fleet_sessions WHERE host IN (SELECT host FROM gone)),
    placements AS (UPDATE fleet_placements SET host = NULL WHERE waiting AND host IN (SELECT host FROM gone))
    SELECT host FROM gone)";

// PostgreSQL carries out the changes in WITH even if nothing reads them, so the sessions go
// although the UPDATE does not mention them. Settled placements keep their host's name.
constexpr char kRemove[] = R"(
    WITH gone AS (DELETE FROM fleet_hosts WHERE host = $1 RETURNING host),
    sessions AS (DELETE FROM fleet_sessions WHERE host = $1)
    UPDATE fleet_placements SET host = NULL WHERE waiting AND host = $1)";

// Placements reads these columns by position, so both must change together. A placement without a
// host reads as an empty string.
constexpr char kPlacementColumns[] = "SELECT id, requester, alias, request, placement, COALESCE(host, '') ";

class PostgresRegistry final : public SessionRegistry {
public:
    PostgresRegistry(std::string settings, double silentAfter)
        : settings(std::move(settings)), silentAfter(silentAfter) {
        // Connects now rather than at the first query.
        Connected();
    }

    bool Report(const HostReport& report) override {
        const Result result =
            Run("INSERT INTO fleet_hosts (host, address, free_slots, load) VALUES ($1, $2, $3, $4) "
                "ON CONFLICT (host) DO UPDATE SET address = EXCLUDED.address, free_slots = EXCLUDED.free_slots, "
                "load = EXCLUDED.load, reported_at = now() RETURNING xmax = 0",
                {report.host, report.address, report.freeSlots, report.load});
        // A freshly inserted row has an xmax of 0, an updated one does not. So true means that the
        // host was not listed, either because it is new or because it had been taken out, and its
        // sessions with it.
        return Field(result.get(), 0, 0) == "t";
    }

    // Nothing comes back if no host has room, but also if the placement is settled, unknown or
    // already has a host. For example, a host with load 4, 2 free slots and 1 waiting placement
    // ranks as 5, and loses to one with load 4 and none waiting; with 1 free slot it would not be
    // considered.
    std::optional<std::string> Place(const std::string& placementId) override {
        const Result result = Run(kPlace, {placementId, std::to_string(silentAfter)});
        if (PQntuples(result.get()) == 0) return std::nullopt;
        return std::string(Field(result.get(), 0, 0));
    }

    std::vector<std::string> TakeOutSilentHosts() override {
        const Result result = Run(kTakeOut, {std::to_string(silentAfter)});
        std::vector<std::string> hosts;
        hosts.reserve(PQntuples(result.get()));
        for (int row = 0; row < PQntuples(result.get()); ++row) hosts.emplace_back(Field(result.get(), row, 0));
        return hosts;
    }

    void Remove(const std::string& host) override { Run(kRemove, {host}); }

    void Add(const SharedPlacement& placement) override {
        const Result result =
            Run("INSERT INTO fleet_placements (id, requester, alias, request, placement) VALUES ($1, $2, $3, $4, $5) "
                "ON CONFLICT (id) DO NOTHING",
                {placement.id, placement.requester, placement.alias, ToJson(placement.request).Dump(),
                 ToJson(placement.placement).Dump()});
        // On a conflict nothing is inserted and the count is "0". Settled placements conflict as
        // well, until Expire deletes them.
        if (std::string_view(PQcmdTuples(result.get())) != "1") {
            throw Failure(ErrorCode::AlreadyExists, "There is such a placement already.");
        }
    }

    std::optional<SharedPlacement> Find(const std::string& placementId) override {
        const auto found =
            Placements(std::string(kPlacementColumns) + "FROM fleet_placements WHERE id = $1", {placementId});
        return found.empty() ? std::nullopt : std::optional(found.front());
    }

    std::vector<SharedPlacement> Waiting(const std::optional<std::string>& host) override {
        const std::string from = std::string(kPlacementColumns) + "FROM fleet_placements WHERE waiting AND ";
        // A comparison with NULL holds for no row, so placements without a host need a condition
        // of their own.
        if (!host) return Placements(from + "host IS NULL ORDER BY made_at", {});
        return Placements(from + "host = $1 ORDER BY made_at", {*host});
    }

    // The first to settle wins: `waiting` is false afterwards, so a second call changes no row and
    // returns false, as does an unknown id. The `||` replaces just the privateData of the stored
    // request, which nobody needs once no host has to start the session.
    bool Settle(const std::string& placementId, const SessionPlacement& outcome) override {
        const Result result =
            Run("UPDATE fleet_placements SET placement = $2, waiting = false, "
                "request = (request::jsonb || '{\"privateData\": \"\"}')::text WHERE id = $1 AND waiting",
                {placementId, ToJson(outcome).Dump()});
        return std::string_view(PQcmdTuples(result.get())) == "1";
    }

    // Both ages count from made_at. With 15 and 30, a placement still waiting after 16 seconds
    // becomes TIMED_OUT and can be looked up until it is deleted after 30, settled or not.
    void Expire(double timeOutAfter, double forgetAfter) override {
        Run("UPDATE fleet_placements SET waiting = false, placement = $2, "
            "request = (request::jsonb || '{\"privateData\": \"\"}')::text "
            "WHERE waiting AND made_at < now() - make_interval(secs => $1::float8)",
            {std::to_string(timeOutAfter), ToJson(SessionPlacement{.status = PlacementStatus::TIMED_OUT}).Dump()});
        Run("DELETE FROM fleet_placements WHERE made_at < now() - make_interval(secs => $1::float8)",
            {std::to_string(forgetAfter)});
    }

    // Publishing a session again replaces its row, so this serves for changes as well as for new
    // sessions.
    void Publish(const GameSession& session, const std::string& alias, const std::string& host) override {
        Run("INSERT INTO fleet_sessions (id, alias, host, session) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT (id) DO UPDATE SET alias = EXCLUDED.alias, host = EXCLUDED.host, session = EXCLUDED.session",
            {session.id, alias, host, ToJson(session).Dump()});
    }

    void Withdraw(const std::string& sessionId) override {
        Run("DELETE FROM fleet_sessions WHERE id = $1", {sessionId});
    }

    std::vector<GameSession> Sessions(const std::string& alias) override { return SessionsWhere("alias = $1", alias); }

    std::optional<GameSession> Session(const std::string& sessionId) override {
        const auto found = SessionsWhere("id = $1", sessionId);
        return found.empty() ? std::nullopt : std::optional(found.front());
    }

private:
    PGconn* Connected() { return pg::Connected(connection, settings, kSchema); }

    // Runs a single statement. Steps that must take effect together are therefore chained with
    // WITH, as in kTakeOut.
    Result Run(const std::string& sql, const std::vector<pg::Parameter>& parameters) {
        return pg::Run(Connected(), sql.c_str(), parameters);
    }

    std::vector<SharedPlacement> Placements(const std::string& sql, const std::vector<pg::Parameter>& parameters) {
        const Result result = Run(sql, parameters);
        std::vector<SharedPlacement> found;
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            const auto field = [&](int column) { return std::string(Field(result.get(), row, column)); };
            found.push_back({.id = field(0),
                             .requester = field(1),
                             .alias = field(2),
                             .request = ParseJson<PlacementRequest>(field(3)),
                             .placement = ParseJson<SessionPlacement>(field(4)),
                             .host = field(5)});
        }
        return found;
    }

    // The condition becomes part of the SQL, so it must be fixed text that refers to the value as
    // $1.
    std::vector<GameSession> SessionsWhere(const std::string& condition, const std::string& value) {
        const Result result = Run("SELECT session FROM fleet_sessions WHERE " + condition + " ORDER BY id", {value});
        std::vector<GameSession> found;
        found.reserve(PQntuples(result.get()));
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            found.push_back(ParseJson<GameSession>(std::string(Field(result.get(), row, 0))));
        }
        return found;
    }

    const std::string settings;
    const double silentAfter;
    pg::Connection connection{nullptr, PQfinish};
};

}  // namespace

std::shared_ptr<SessionRegistry> OpenPostgresRegistry(const std::string& connection, double silentAfter) {
    return std::make_shared<PostgresRegistry>(connection, silentAfter);
}

}  // namespace backend
