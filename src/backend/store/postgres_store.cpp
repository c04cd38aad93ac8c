#include "backend/store/postgres_store.h"

#include <array>
#include <charconv>
#include <map>
#include <random>
#include <ranges>
#include <thread>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include "backend/store/postgres_client.h"

namespace backend {
namespace {

using pg::Check;
using pg::Connection;
using pg::Fail;
using pg::Parameter;
using pg::Result;

// Keys are compared byte by byte, as in the single-file store, whatever the server's locale.
constexpr char kSchema[] = R"(
    SELECT pg_advisory_xact_lock(7460100);
    CREATE TABLE IF NOT EXISTS records (
        collection TEXT COLLATE "C" NOT NULL, key TEXT COLLATE "C" NOT NULL, json TEXT NOT NULL, rank BIGINT,
        PRIMARY KEY (collection, key));
    CREATE INDEX IF NOT EXISTS ranks ON records (collection, rank, key) WHERE rank IS NOT NULL;
    CREATE TABLE IF NOT EXISTS news (
        id BIGSERIAL PRIMARY KEY, node TEXT NOT NULL, made_at TIMESTAMPTZ NOT NULL DEFAULT now(), news TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS events (
        id BIGSERIAL PRIMARY KEY, received_at BIGINT NOT NULL, device_time BIGINT NOT NULL, user_id TEXT NOT NULL,
        name TEXT NOT NULL, parameters TEXT NOT NULL);
)";

struct Query {
    const char* name;
    const char* sql;
    int parameters;
};

enum Statement {
    kGet,
    kPutMany,
    kRemoveMany,
    kList,
    kHighest,
    kNextCollection,
    kAppendMany,
    kAnnounce,
    kNews,
    kLastNews,
    kForgetNews,
    kStatements
};

// Announcing commits take this lock until they end, so that their news is numbered in the order of the commits and
// a reader never passes over news that commits later under a lower number.
constexpr char kNewsLock[] = "SELECT pg_advisory_xact_lock(7460101)";
constexpr char kNewsChannel[] = "romp_news";
// A node that falls further behind than this has lost its clients' connections long since.
constexpr int kNewsKeptMinutes = 10;
constexpr int kCommitsBetweenClean = 1000;

constexpr std::array<Query, kStatements> kQueries{{
    {"get", "SELECT json FROM records WHERE collection = $1 AND key = $2", 2},
    // Each record once: the transaction's own overlay keeps only the last change of each.
    {"put_many",
     "INSERT INTO records SELECT collection, key, json, rank "
     "FROM json_to_recordset($1::json) AS x(collection TEXT, key TEXT, json TEXT, rank BIGINT) "
     "ON CONFLICT (collection, key) DO UPDATE SET json = EXCLUDED.json, rank = EXCLUDED.rank",
     1},
    {"remove_many",
     "DELETE FROM records AS r USING json_to_recordset($1::json) AS x(collection TEXT, key TEXT) "
     "WHERE r.collection = x.collection AND r.key = x.key",
     1},
    {"list", "SELECT key, json FROM records WHERE collection = $1 ORDER BY key", 1},
    {"highest",
     "SELECT key, json FROM records WHERE collection = $1 AND rank IS NOT NULL "
     "ORDER BY rank DESC, key DESC LIMIT $2",
     2},
    {"next_collection", "SELECT collection FROM records WHERE collection > $1 ORDER BY 1 LIMIT 1", 1},
    {"append_many",
     "INSERT INTO events (received_at, device_time, user_id, name, parameters) "
     "SELECT received_at, device_time, user_id, name, parameters FROM ROWS FROM (json_to_recordset($1::json) "
     "AS (received_at BIGINT, device_time BIGINT, user_id TEXT, name TEXT, parameters TEXT)) "
     "WITH ORDINALITY AS x(received_at, device_time, user_id, name, parameters, n) ORDER BY n",
     1},
    {"announce", "INSERT INTO news (node, news) VALUES ($1, $2)", 2},
    {"news", "SELECT id, news FROM news WHERE id > $1 AND node <> $2 ORDER BY id", 2},
    {"last_news", "SELECT COALESCE(MAX(id), 0)::text FROM news", 0},
    {"forget_news", "DELETE FROM news WHERE made_at < now() - make_interval(mins => $1::int)", 1},
}};

// Unique among the nodes that share a server, on whichever hosts they run.
std::string NodeName() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

class PostgresStore final : public Store {
public:
    explicit PostgresStore(const std::string& connection) : settings(connection) { Connect(); }

    std::optional<std::string> Get(std::string_view collection, std::string_view key) override {
        if (const auto changed = changes.find({std::string(collection), std::string(key)}); changed != changes.end()) {
            return changed->second.json;
        }
        std::optional<std::string> found;
        Run(kGet, [&](std::string_view json, std::string_view) { found = json; }, {collection, key});
        return found;
    }

    void Put(std::string_view collection, std::string_view key, std::string_view json,
             std::optional<std::int64_t> rank) override {
        inTransaction = true;
        changes[{std::string(collection), std::string(key)}] = {std::string(json), rank};
    }

    void Remove(std::string_view collection, std::string_view key) override {
        inTransaction = true;
        changes[{std::string(collection), std::string(key)}] = {};
    }

    void ForEach(std::string_view collection, const Visit& visit) override {
        Flush();
        Run(kList, visit, {collection});
    }

    void ForEachHighest(std::string_view collection, int count, const Visit& visit) override {
        Flush();
        Run(kHighest, visit, {collection, std::int64_t{count}});
    }

    std::vector<std::string> CollectionsStartingWith(std::string_view prefix) override {
        Flush();
        std::vector<std::string> names;
        const auto next = [&](std::string_view after) {
            std::optional<std::string> name;
            Run(kNextCollection, [&](std::string_view found, std::string_view) { name = found; }, {after});
            return name;
        };
        for (auto name = next(prefix); name && name->starts_with(prefix); name = next(names.back())) {
            names.push_back(*name);
        }
        return names;
    }

    void AppendEvent(const AnalyticsEvent& event, std::string_view userId, std::int64_t receivedAt) override {
        inTransaction = true;
        events.emplace_back(Json::Members{{"received_at", receivedAt},
                                          {"device_time", event.time},
                                          {"user_id", std::string(userId)},
                                          {"name", event.name},
                                          {"parameters", event.parameters.Dump()}});
    }

    // Kept apart from the connection's own state, which forgets the transaction when the connection is lost: a write
    // that was never committed must not look committed.
    bool HasChanges() const override { return inTransaction; }

    void Commit() override {
        if (!inTransaction) return;
        Flush();
        if (!announced.empty()) PublishNews();
        const Result result = Check(Result(PQexec(connection.get(), "COMMIT"), PQclear), connection.get());
        inTransaction = begun = false;
        // A transaction that failed on the way answers COMMIT with ROLLBACK.
        if (std::string_view(PQcmdStatus(result.get())) != "COMMIT") Fail(nullptr, connection.get());
    }

    void RollBack() override {
        changes.clear();
        events.clear();
        announced.clear();
        if (begun && PQstatus(connection.get()) == CONNECTION_OK) PQclear(PQexec(connection.get(), "ROLLBACK"));
        inTransaction = begun = false;
    }

    bool IsShared() const override { return true; }

    void Announce(std::string_view news) override {
        if (!inTransaction) throw std::logic_error("news is announced with the changes it tells of");
        announced += announced.empty() ? "" : "\n";
        announced += news;
    }

    std::vector<std::string> News() override {
        std::vector<std::string> news;
        Run(kNews,
            [&](std::string_view id, std::string_view batch) {
                std::from_chars(id.data(), id.data() + id.size(), lastNews);
                for (const auto part : std::views::split(batch, '\n')) news.emplace_back(part.begin(), part.end());
            },
            {std::int64_t{lastNews}, node});
        return news;
    }

    void WatchNews(std::function<void()> wake) override {
        watcher = {};
        if (!wake) return;
        watcher = std::jthread([this, wake = std::move(wake)](const std::stop_token& stop) { Watch(stop, wake); });
    }

private:
    // One row for all that the transaction announces, each piece on a line of its own.
    void PublishNews() {
        Begin();
        Check(Result(PQexec(connection.get(), kNewsLock), PQclear), connection.get());
        Run(kAnnounce, nullptr, {node, announced});
        Check(Result(PQexec(connection.get(), fmt::format("NOTIFY {}", kNewsChannel).c_str()), PQclear),
              connection.get());
        announced.clear();
        if (++commitsSinceClean >= kCommitsBetweenClean) {
            commitsSinceClean = 0;
            Run(kForgetNews, nullptr, {std::int64_t{kNewsKeptMinutes}});
        }
    }

    // On a connection of its own: the hub's is not to be used from two threads.
    void Watch(const std::stop_token& stop, const std::function<void()>& wake) const {
        constexpr std::chrono::milliseconds kPatience(200);
        while (!stop.stop_requested()) {
            const Connection listening(PQconnectdb(settings.c_str()), PQfinish);
            const bool listens =
                PQstatus(listening.get()) == CONNECTION_OK &&
                PQresultStatus(
                    Result(PQexec(listening.get(), fmt::format("LISTEN {}", kNewsChannel).c_str()), PQclear).get()) ==
                    PGRES_COMMAND_OK;
            if (!listens) {
                std::this_thread::sleep_for(kPatience * 5);
                continue;
            }
            wake();  // for what was announced while nobody listened
            while (!stop.stop_requested() && PQstatus(listening.get()) == CONNECTION_OK) {
                pollfd socket{.fd = PQsocket(listening.get()), .events = POLLIN, .revents = 0};
                if (poll(&socket, 1, static_cast<int>(kPatience.count())) <= 0) continue;
                if (!PQconsumeInput(listening.get())) break;
                bool heard = false;
                while (PGnotify* notice = PQnotifies(listening.get())) {
                    PQfreemem(notice);
                    heard = true;
                }
                if (heard) wake();
            }
        }
    }

    void Connect() {
        connection.reset(PQconnectdb(settings.c_str()));
        if (PQstatus(connection.get()) != CONNECTION_OK) Fail(nullptr, connection.get());
        PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
        Check(Result(PQexec(connection.get(), fmt::format("BEGIN; {} COMMIT;", kSchema).c_str()), PQclear),
              connection.get());
        for (const Query& query : kQueries) {
            Check(Result(PQprepare(connection.get(), query.name, query.sql, query.parameters, nullptr), PQclear),
                  connection.get());
        }
        // News from before this node started is of no use to its listeners, who have not come yet.
        if (lastNews < 0) {
            Run(kLastNews,
                [&](std::string_view last, std::string_view) {
                    std::from_chars(last.data(), last.data() + last.size(), lastNews);
                },
                {});
        }
    }

    // Outside a transaction a lost connection is made again; inside one the transaction is gone with it.
    void Reconnect() {
        if (PQstatus(connection.get()) == CONNECTION_OK) return;
        if (begun) Fail(nullptr, connection.get());
        Connect();
    }

    // The server's transaction begins with the first change that it is sent.
    void Begin() {
        if (begun) return;
        Reconnect();
        Check(Result(PQexec(connection.get(), "BEGIN"), PQclear), connection.get());
        begun = true;
    }

    // Sends the transaction's changes so far, in one statement for each kind, so that a commit of many requests costs
    // a few round trips rather than several for each.
    void Flush() {
        if (changes.empty() && events.empty()) return;
        Begin();
        Json::Array puts;
        Json::Array removals;
        for (const auto& [place, change] : changes) {
            Json::Members row{{"collection", place.first}, {"key", place.second}};
            if (change.json) {
                row.emplace_back("json", *change.json);
                row.emplace_back("rank", change.rank ? Json(*change.rank) : Json());
                puts.emplace_back(std::move(row));
            } else {
                removals.emplace_back(std::move(row));
            }
        }
        if (!removals.empty()) Run(kRemoveMany, nullptr, {Json(std::move(removals)).Dump()});
        if (!puts.empty()) Run(kPutMany, nullptr, {Json(std::move(puts)).Dump()});
        if (!events.empty()) Run(kAppendMany, nullptr, {Json(std::exchange(events, {})).Dump()});
        changes.clear();
    }

    // Visits the first two columns of each row.
    void Run(Statement statement, const Visit& visit, std::initializer_list<Parameter> parameters) {
        Reconnect();
        std::array<const char*, 5> values{};
        std::size_t count = 0;
        for (const Parameter& parameter : parameters) values.at(count++) = parameter.Value();
        const Result result = Check(Result(PQexecPrepared(connection.get(), kQueries.at(statement).name,
                                                          static_cast<int>(count), values.data(), nullptr, nullptr, 0),
                                           PQclear),
                                    connection.get());
        if (!visit) return;
        const int columns = PQnfields(result.get());
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            const auto column = [&](int index) -> std::string_view {
                if (index >= columns) return {};
                return {PQgetvalue(result.get(), row, index),
                        static_cast<std::size_t>(PQgetlength(result.get(), row, index))};
            };
            visit(column(0), column(1));
        }
    }

    std::string settings;
    Connection connection{nullptr, PQfinish};
    // What the transaction has changed and not yet sent: a record's last text, or none when it was removed.
    struct Changed {
        std::optional<std::string> json;
        std::optional<std::int64_t> rank;
    };
    std::map<std::pair<std::string, std::string>, Changed> changes;
    Json::Array events;
    bool inTransaction = false;
    bool begun = false;  // on the server
    // Tells this node's news from the others'.
    std::string node = NodeName();
    std::string announced;
    std::int64_t lastNews = -1;
    int commitsSinceClean = 0;
    std::jthread watcher;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& connection) {
    return std::make_unique<PostgresStore>(connection);
}

}  // namespace backend
