#include "backend/store/postgres_store.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <exception>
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
    kGetMany,
    kPutMany,
    kRemoveMany,
    kList,
    kHighest,
    kNextCollection,
    kAppendMany,
    kNewsLock,
    kAnnounce,
    kNotify,
    kNews,
    kLastNews,
    kForgetNews,
    kStatements
};

constexpr char kNewsChannel[] = "romp_news";
// A node that falls further behind than this has lost its clients' connections long since.
constexpr int kNewsKeptMinutes = 10;
constexpr int kCommitsBetweenClean = 1000;

constexpr std::array<Query, kStatements> kQueries{{
    {"get", "SELECT json FROM records WHERE collection = $1 AND key = $2", 2},
    // Each asked for once, with a null json when it is missing. Each is looked up in the index, whatever the planner
    // would make of a join with a table that it takes for small.
    {"get_many",
     "SELECT x.collection, x.key, (SELECT r.json FROM records AS r "
     "WHERE r.collection = x.collection COLLATE \"C\" AND r.key = x.key COLLATE \"C\") "
     "FROM json_to_recordset($1::json) AS x(collection TEXT, key TEXT)",
     1},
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
    // Announcing commits take this lock until they end, so that their news is numbered in the order of the commits
    // and a reader never passes over news that commits later under a lower number.
    {"news_lock", "SELECT pg_advisory_xact_lock(7460101)", 0},
    {"announce", "INSERT INTO news (node, news) VALUES ($1, $2)", 2},
    // With the node's name, so that its own listener knows the news for its own.
    {"notify", "SELECT pg_notify($1, $2)", 2},
    {"news", "SELECT id, news FROM news WHERE id > $1 AND node <> $2 ORDER BY id", 2},
    {"last_news", "SELECT COALESCE(MAX(id), 0)::text FROM news", 0},
    // The news is numbered in the order of its times, so the old is found from the start of the numbers, and cleaning
    // costs what it removes.
    {"forget_news",
     "DELETE FROM news WHERE id < (SELECT COALESCE(MIN(id), 0) FROM news "
     "WHERE made_at >= now() - make_interval(mins => $1::int))",
     1},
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
        const Place place{std::string(collection), std::string(key)};
        if (const Changed* changed = Overlay(place)) return changed->json;
        if (const auto read = readAhead.find(place); read != readAhead.end()) return read->second;
        std::optional<std::string> found;
        const Result result = Read(kGet, {collection, key});
        if (PQntuples(result.get()) > 0) found = pg::Field(result.get(), 0, 0);
        return found;
    }

    void ReadAhead(std::span<const Place> places) override {
        Json::Array asked;
        for (const Place& place : places) {
            if (Overlay(place) || readAhead.contains(place)) continue;
            // Marked as asked for, so that the same place given twice is asked for once.
            if (!readAhead.emplace(place, std::nullopt).second) continue;
            asked.emplace_back(Json::Members{{"collection", place.first}, {"key", place.second}});
        }
        if (asked.empty()) return;
        try {
            const Result result = Read(kGetMany, {Json(std::move(asked)).Dump()});
            for (int row = 0; row < PQntuples(result.get()); ++row) {
                if (PQgetisnull(result.get(), row, 2)) continue;
                readAhead[{std::string(pg::Field(result.get(), row, 0)),
                           std::string(pg::Field(result.get(), row, 1))}] =
                    std::string(pg::Field(result.get(), row, 2));
            }
        } catch (const Failure&) {
            readAhead.clear();
            throw;
        }
    }

    void Put(std::string_view collection, std::string_view key, std::string_view json,
             std::optional<std::int64_t> rank) override {
        inTransaction = true;
        Forget(collection);
        changes[{std::string(collection), std::string(key)}] = {std::string(json), rank};
    }

    void Remove(std::string_view collection, std::string_view key) override {
        inTransaction = true;
        Forget(collection);
        changes[{std::string(collection), std::string(key)}] = {};
    }

    // Each list as ForEach makes it. They go with the next read on the other connection, or on their own before the
    // first of them is needed, all in one round trip.
    void ListAhead(std::span<const std::string> collections) override {
        for (const std::string& collection : collections) {
            if (!Touched(collection) && !listedAhead.contains(collection) &&
                std::ranges::find(toList, collection) == toList.end()) {
                toList.push_back(collection);
            }
        }
    }

    void ForEach(std::string_view collection, const Visit& visit) override {
        if (std::ranges::find(toList, collection) != toList.end()) ReadTogether(std::nullopt);
        if (const auto listed = listedAhead.find(collection); listed != listedAhead.end()) {
            for (const auto& [key, json] : listed->second) visit(key, json);
            return;
        }
        List(collection, kList, visit, {collection});
    }

    void ForEachHighest(std::string_view collection, int count, const Visit& visit) override {
        List(collection, kHighest, visit, {collection, std::int64_t{count}});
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

    // What is left of the transaction, its news and its end go in one round trip.
    void Commit() override {
        readAhead.clear();
        listedAhead.clear();
        toList.clear();
        if (!inTransaction) return;
        const Result result = RunAll(Closing());
        sent.clear();
        inTransaction = begun = false;
        // A transaction that failed on the way answers COMMIT with ROLLBACK.
        if (!result || std::string_view(PQcmdStatus(result.get())) != "COMMIT") Fail(nullptr, connection.get());
    }

    // While the server makes the changes durable, they are read from here, and other reads go on a connection of
    // their own, which sees what the server has committed: so the next transaction waits for this one only when it
    // has to send something itself.
    bool StartCommit() override {
        readAhead.clear();
        listedAhead.clear();
        toList.clear();
        if (!inTransaction) return false;
        FinishCommit();
        const std::vector<Step> steps = Closing();
        Send(steps);
        committing = std::exchange(sent, {});
        inFlight.emplace(steps.size());
        inTransaction = begun = false;
        return true;
    }

    void FinishCommit() override {
        Await();
        if (lost) std::rethrow_exception(std::exchange(lost, nullptr));
    }

    bool CommitAnswered() override { return !inFlight || Take(connection.get(), *inFlight, false); }

    void RollBack() override {
        changes.clear();
        sent.clear();
        readAhead.clear();
        listedAhead.clear();
        toList.clear();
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
        // Until it is read, the watcher keeps waking the hub for it: no notice may come again.
        newsOwed = true;
        Run(kNews,
            [&](std::string_view id, std::string_view batch) {
                std::from_chars(id.data(), id.data() + id.size(), lastNews);
                for (const auto part : std::views::split(batch, '\n')) news.emplace_back(part.begin(), part.end());
            },
            {std::int64_t{lastNews}, node});
        newsOwed = false;
        return news;
    }

    void WatchNews(std::function<void()> wake) override {
        watcher = {};
        if (!wake) return;
        watcher = std::jthread([this, wake = std::move(wake)](const std::stop_token& stop) { Watch(stop, wake); });
    }

private:
    // A statement of the list, or else a command without parameters.
    struct Step {
        Statement statement = kStatements;
        std::vector<Parameter> parameters;
        const char* sql = nullptr;
    };

    // The answers to steps sent together, as they come.
    struct Answers {
        explicit Answers(std::size_t steps) : left(steps) {}

        std::size_t left;  // steps whose answers have not all come
        bool stepAnswered = false;
        bool synced = false;
        bool broken = false;
        Result failed{nullptr, PQclear};
        std::vector<Result> taken;
    };

    // What the transaction, or the one in flight, has made of a record: its last text, or none when it was removed.
    struct Changed {
        std::optional<std::string> json;
        std::optional<std::int64_t> rank;
    };

    const Changed* Overlay(const Place& place) const {
        for (const auto* made : {&changes, &sent, &committing}) {
            if (const auto found = made->find(place); found != made->end()) return &found->second;
        }
        return nullptr;
    }

    // The steps that end the transaction: what is left of it, its news and the commit.
    std::vector<Step> Closing() {
        std::vector<Step> steps = Flushing();
        // One row for all that the transaction announces, each piece on a line of its own.
        if (!announced.empty()) {
            steps.push_back({kNewsLock});
            steps.push_back({kAnnounce, {node, std::exchange(announced, {})}});
            steps.push_back({kNotify, {kNewsChannel, node}});
            if (++commitsSinceClean >= kCommitsBetweenClean) {
                commitsSinceClean = 0;
                steps.push_back({kForgetNews, {std::int64_t{kNewsKeptMinutes}}});
            }
        }
        steps.push_back({.sql = "COMMIT"});
        return steps;
    }

    // Takes the answers to the commit in flight, if any; a failure is kept for FinishCommit to throw.
    void Await() {
        if (!inFlight) return;
        try {
            Answers answers = std::move(*std::exchange(inFlight, std::nullopt));
            Take(connection.get(), answers, true);
            const Result result = std::move(Finish(connection, answers).back());
            if (!result || std::string_view(PQcmdStatus(result.get())) != "COMMIT") Fail(nullptr, connection.get());
        } catch (const Failure&) {
            lost = std::current_exception();
            // A statement that failed on the way leaves the server's transaction open, to be ended here.
            if (PQstatus(connection.get()) == CONNECTION_OK) PQclear(PQexec(connection.get(), "ROLLBACK"));
        }
        for (const Place& place : committing | std::views::keys) readAhead.erase(place);
        committing.clear();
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
                if (poll(&socket, 1, static_cast<int>(kPatience.count())) <= 0) {
                    if (newsOwed) wake();
                    continue;
                }
                if (!PQconsumeInput(listening.get())) break;
                bool heard = false;
                while (PGnotify* notice = PQnotifies(listening.get())) {
                    heard = heard || notice->extra != node;
                    PQfreemem(notice);
                }
                if (heard) wake();
            }
        }
    }

    // With the schema made, when `schema`, and the statements prepared.
    Connection Open(bool schema) const {
        Connection opened(PQconnectdb(settings.c_str()), PQfinish);
        if (PQstatus(opened.get()) != CONNECTION_OK) Fail(nullptr, opened.get());
        PQsetNoticeProcessor(opened.get(), [](void*, const char*) {}, nullptr);
        // Compiling a plan costs more than any of these short statements saves by it, though the planner's guesses of
        // what the lists hold may say otherwise.
        Check(Result(PQexec(opened.get(), "SET jit = off"), PQclear), opened.get());
        if (schema) {
            Check(Result(PQexec(opened.get(), fmt::format("BEGIN; {} COMMIT;", kSchema).c_str()), PQclear),
                  opened.get());
        }
        for (const Query& query : kQueries) {
            Check(Result(PQprepare(opened.get(), query.name, query.sql, query.parameters, nullptr), PQclear),
                  opened.get());
        }
        return opened;
    }

    void Connect() {
        connection = Open(true);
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
    // The reads go on the other connection, so this one may have lain idle since the server dropped it, which it
    // learns only when it reads from it.
    void Reconnect() {
        if (begun ? PQstatus(connection.get()) == CONNECTION_OK : pg::Live(connection.get())) return;
        if (begun) Fail(nullptr, connection.get());
        Connect();
    }

    // A query of one collection needs only the changes to that collection to have been sent.
    void FlushFor(std::string_view collection) {
        const auto first = changes.lower_bound({std::string(collection), std::string()});
        if (first != changes.end() && first->first.first == collection) Flush();
    }

    // Sends the changes so far, if any, in the server's transaction.
    void Flush() {
        if (changes.empty() && events.empty()) return;
        RunAll(Flushing());
    }

    // The steps that send the transaction's changes so far, one statement for each kind, so that a commit of many
    // requests costs one round trip rather than several for each. The server's transaction begins with them.
    std::vector<Step> Flushing() {
        std::vector<Step> steps;
        if (!begun) steps.push_back({.sql = "BEGIN"});
        Json::Array puts;
        Json::Array removals;
        for (auto& [place, change] : changes) {
            // What was read ahead of a change is out of date once the change has gone.
            readAhead.erase(place);
            const Changed& kept = sent[place] = std::move(change);
            Json::Members row{{"collection", place.first}, {"key", place.second}};
            if (kept.json) {
                row.emplace_back("json", *kept.json);
                row.emplace_back("rank", kept.rank ? Json(*kept.rank) : Json());
                puts.emplace_back(std::move(row));
            } else {
                removals.emplace_back(std::move(row));
            }
        }
        if (!removals.empty()) steps.push_back({kRemoveMany, {Json(std::move(removals)).Dump()}});
        if (!puts.empty()) steps.push_back({kPutMany, {Json(std::move(puts)).Dump()}});
        if (!events.empty()) steps.push_back({kAppendMany, {Json(std::exchange(events, {})).Dump()}});
        changes.clear();
        return steps;
    }

    // Sends the steps together and waits once for all their answers. The server runs none after one that fails, and
    // the transaction is then to be rolled back. Returns the last step's result.
    Result RunAll(const std::vector<Step>& steps) {
        Await();
        if (lost) throw Failure(ErrorCode::Storage, "The server's store failed.");
        Send(steps);
        return std::move(Receive(connection, steps.size()).back());
    }

    // Sends the steps together, to be answered in their order.
    void Send(const std::vector<Step>& steps) {
        Reconnect();
        begun = true;
        if (!Queue(connection.get(), steps)) {
            connection.reset();
            Fail(nullptr, nullptr);
        }
    }

    // False when the connection does not take them all.
    static bool Queue(pg_conn* link, const std::vector<Step>& steps) {
        if (!PQenterPipelineMode(link)) return false;
        for (const Step& step : steps) {
            std::vector<const char*> values;
            values.reserve(step.parameters.size());
            for (const Parameter& parameter : step.parameters) values.push_back(parameter.Value());
            const int queued =
                step.sql ? PQsendQueryParams(link, step.sql, 0, nullptr, nullptr, nullptr, nullptr, 0)
                         : PQsendQueryPrepared(link, kQueries.at(step.statement).name, static_cast<int>(values.size()),
                                               values.data(), nullptr, nullptr, 0);
            if (!queued) return false;
        }
        return PQpipelineSync(link) != 0;
    }

    // Waits for the answers to that many steps sent together on `on`, and returns them in their order.
    static std::vector<Result> Receive(Connection& on, std::size_t steps) {
        Answers answers(steps);
        Take(on.get(), answers, true);
        return Finish(on, answers);
    }

    // Takes the answers to steps sent together on `link` as far as they have come, or with `wait` all of them.
    // Returns whether all have come, or the connection has failed.
    static bool Take(pg_conn* link, Answers& answers, bool wait) {
        while (!answers.broken && !answers.synced) {
            if (!wait) {
                if (!PQconsumeInput(link)) return true;  // a broken connection, which the wait finds out
                if (PQisBusy(link)) return false;
            }
            PGresult* answer = PQgetResult(link);
            if (answers.left == 0) {
                const Result synced(answer, PQclear);
                answers.broken = !synced || PQresultStatus(synced.get()) != PGRES_PIPELINE_SYNC;
                answers.synced = true;
            } else if (answer) {
                answers.stepAnswered = true;
                Result result(answer, PQclear);
                const ExecStatusType status = PQresultStatus(answer);
                if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !answers.failed) {
                    answers.failed = std::move(result);
                } else {
                    answers.taken.push_back(std::move(result));
                }
            } else {
                // The end of a step's answers, of which it must have had one.
                answers.broken = !std::exchange(answers.stepAnswered, false);
                --answers.left;
            }
        }
        return true;
    }

    // The answers taken, or the failure among them.
    static std::vector<Result> Finish(Connection& on, Answers& answers) {
        // A connection left with answers unread is of no more use.
        if (answers.broken || !PQexitPipelineMode(on.get())) {
            on.reset();
            Fail(answers.failed.get(), nullptr);
        }
        if (answers.failed) Fail(answers.failed.get(), on.get());
        return std::move(answers.taken);
    }

    // A read. The client library learns that the server has dropped a connection only when it next uses it, as after
    // the server restarts; with no transaction begun on it nothing was lost with it, so the read is made again on a new
    // one rather than failed.
    Result Run(Statement statement, std::initializer_list<Parameter> parameters) {
        Await();
        Reconnect();
        Result result = Execute(connection.get(), statement, parameters);
        if (!begun && pg::Lost(result.get(), connection.get())) {
            Connect();
            result = Execute(connection.get(), statement, parameters);
        }
        return Check(std::move(result), connection.get());
    }

    // A read of what the server has committed, on the connection that never holds a transaction, and so never waits
    // for a commit in flight.
    Result Read(Statement statement, std::initializer_list<Parameter> parameters) {
        if (!toList.empty()) return ReadTogether(std::pair(statement, parameters));
        if (!pg::Live(reading.get())) reading = Open(false);
        Result result = Execute(reading.get(), statement, parameters);
        if (pg::Lost(result.get(), reading.get())) {
            reading = Open(false);
            result = Execute(reading.get(), statement, parameters);
        }
        return Check(std::move(result), reading.get());
    }

    // The lists that ListAhead was asked for, and the read, if any, in one round trip; returns the read's result.
    Result ReadTogether(const std::optional<std::pair<Statement, std::initializer_list<Parameter>>>& read) {
        const std::vector<std::string> lists = std::exchange(toList, {});
        std::vector<Step> steps;
        for (const std::string& collection : lists) steps.push_back({kList, {collection}});
        if (read) steps.push_back({read->first, {read->second.begin(), read->second.end()}});
        if (!pg::Live(reading.get())) reading = Open(false);
        if (!Queue(reading.get(), steps)) {
            reading.reset();
            Fail(nullptr, nullptr);
        }
        std::vector<Result> results = Receive(reading, steps.size());
        for (std::size_t list = 0; list < lists.size(); ++list) {
            auto& rows = listedAhead[lists[list]];
            VisitRows(results[list],
                      [&](std::string_view key, std::string_view json) { rows.emplace_back(key, json); });
        }
        return read ? std::move(results.back()) : Result(nullptr, PQclear);
    }

    static Result Execute(pg_conn* link, Statement statement, std::initializer_list<Parameter> parameters) {
        std::array<const char*, 5> values{};
        std::size_t count = 0;
        for (const Parameter& parameter : parameters) values.at(count++) = parameter.Value();
        return Result(PQexecPrepared(link, kQueries.at(statement).name, static_cast<int>(count), values.data(), nullptr,
                                     nullptr, 0),
                      PQclear);
    }

    // A listing read ahead is out of date once its collection changes.
    void Forget(std::string_view collection) {
        if (const auto listed = listedAhead.find(collection); listed != listedAhead.end()) listedAhead.erase(listed);
        std::erase(toList, collection);
    }

    bool Touched(std::string_view collection) const {
        return std::ranges::any_of(std::array{&changes, &sent, &committing}, [&](const auto* made) {
            const auto first = made->lower_bound({std::string(collection), std::string()});
            return first != made->end() && first->first.first == collection;
        });
    }

    // A collection that neither the transaction nor the commit in flight has changed is as the server has committed
    // it, and is read so on the other connection, which waits for no commit; any other is read within the
    // transaction, once its changes so far have been sent.
    void List(std::string_view collection, Statement statement, const Visit& visit,
              std::initializer_list<Parameter> parameters) {
        if (!Touched(collection)) return VisitRows(Read(statement, parameters), visit);
        FlushFor(collection);
        VisitRows(Run(statement, parameters), visit);
    }

    // Visits the first two columns of each row.
    void Run(Statement statement, const Visit& visit, std::initializer_list<Parameter> parameters) {
        VisitRows(Run(statement, parameters), visit);
    }

    static void VisitRows(const Result& result, const Visit& visit) {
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
    Connection reading{nullptr, PQfinish};
    // What the transaction has changed and not yet sent; what it has sent; what the commit in flight holds.
    std::map<Place, Changed> changes;
    std::map<Place, Changed> sent;
    std::map<Place, Changed> committing;
    std::optional<Answers> inFlight;  // to the commit in flight, as they come
    std::exception_ptr lost;          // the failure of the last commit in flight, until FinishCommit throws it
    // What ReadAhead found, none for a record that is missing.
    std::map<Place, std::optional<std::string>> readAhead;
    // What ListAhead found: each collection's keys and texts, in the order of the keys.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> listedAhead;
    std::vector<std::string> toList;  // what ListAhead was asked for and has not yet sent
    Json::Array events;
    bool inTransaction = false;
    bool begun = false;  // on the server
    // Tells this node's news from the others'.
    std::string node = NodeName();
    std::string announced;
    std::int64_t lastNews = -1;
    // Whether the last reading of the news failed, which the watcher's thread asks.
    std::atomic<bool> newsOwed = false;
    int commitsSinceClean = 0;
    std::jthread watcher;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& connection) {
    return std::make_unique<PostgresStore>(connection);
}

}  // namespace backend
