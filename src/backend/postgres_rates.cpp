#include <array>

#include <fmt/format.h>
#include <libpq-fe.h>

#include "backend/shared_rates.h"
#include "backend/store/postgres_client.h"

namespace backend {
namespace {

using pg::Field;
using pg::Result;

// Unlogged: its changes write nothing ahead, so that a count commits without waiting for the disk.
constexpr char kSchema[] = R"(
    SET client_min_messages = warning;
    BEGIN;
    SELECT pg_advisory_xact_lock(7460103);
    CREATE UNLOGGED TABLE IF NOT EXISTS rate_limits (
        name TEXT COLLATE "C" NOT NULL, key TEXT COLLATE "C" NOT NULL, rested_at FLOAT8 NOT NULL,
        PRIMARY KEY (name, key));
    CREATE INDEX IF NOT EXISTS rested_limits ON rate_limits (rested_at);
    COMMIT;
)";

// A key that owes too much keeps its row as it was, which the outer query then reads as it was before the statement.
// The row of a key that two nodes take at once is locked by the first, and the second's condition is tested again on
// what the first left.
constexpr char kTakeOne[] = R"(
    WITH taken AS (
        INSERT INTO rate_limits AS r (name, key, rested_at) VALUES ($1, $2, $3::float8 + $4::float8)
        ON CONFLICT (name, key) DO UPDATE SET rested_at = GREATEST(r.rested_at, $3::float8) + $4::float8
        WHERE GREATEST(r.rested_at, $3::float8) - $3::float8 <= $5::float8 + 1e-6
        RETURNING r.rested_at)
    SELECT true, rested_at FROM taken
    UNION ALL SELECT false, rested_at FROM rate_limits WHERE name = $1 AND key = $2 AND NOT EXISTS (SELECT FROM taken))";

// The same for several keys of several limits, in their order.
constexpr char kTakeMany[] = R"(
    WITH wanted AS (
        SELECT * FROM json_to_recordset($1::json) AS w(n INT, name TEXT, key TEXT, step FLOAT8, most FLOAT8)),
    taken AS (
        INSERT INTO rate_limits AS r (name, key, rested_at) SELECT name, key, $2::float8 + step FROM wanted
        ON CONFLICT (name, key) DO UPDATE SET
            rested_at = GREATEST(r.rested_at, $2::float8) + EXCLUDED.rested_at - $2::float8
        WHERE GREATEST(r.rested_at, $2::float8) - $2::float8 <=
            (SELECT most FROM wanted AS w WHERE w.name = r.name AND w.key = r.key) + 1e-6
        RETURNING r.name, r.key, r.rested_at)
    SELECT t.rested_at IS NOT NULL, COALESCE(t.rested_at, r.rested_at, 0)
    FROM wanted AS w LEFT JOIN taken AS t USING (name, key) LEFT JOIN rate_limits AS r USING (name, key) ORDER BY w.n)";

constexpr char kGiveBack[] = R"(
    UPDATE rate_limits AS r SET rested_at = r.rested_at - w.step
    FROM json_to_recordset($1::json) AS w(name TEXT, key TEXT, step FLOAT8) WHERE r.name = w.name AND r.key = w.key)";

constexpr char kForget[] = "DELETE FROM rate_limits WHERE rested_at < $1::float8";

// Prepared on each connection, so that a count costs the server no planning.
enum Statement { kTakeOneStatement, kTakeManyStatement, kGiveBackStatement, kForgetStatement };
constexpr std::array<std::pair<const char*, const char*>, 4> kStatements{{
    {"take_one", kTakeOne},
    {"take_many", kTakeMany},
    {"give_back", kGiveBack},
    {"forget", kForget},
}};

constexpr double kForgetEvery = 60;  // seconds

std::string Number(double value) {
    return fmt::format("{:.6f}", value);
}

Json::Array Rows(std::span<const RateAttempt> attempts) {
    Json::Array rows;
    for (std::size_t n = 0; n < attempts.size(); ++n) {
        const RateAttempt& each = attempts[n];
        rows.emplace_back(Json::Members{{"n", static_cast<std::int64_t>(n)},
                                        {"name", std::string(each.limit)},
                                        {"key", std::string(each.key)},
                                        {"step", each.step},
                                        {"most", each.most}});
    }
    return rows;
}

class PostgresRates final : public SharedRates {
public:
    explicit PostgresRates(std::string settings) : settings(std::move(settings)) { Connected(); }

    std::vector<RateOutcome> Take(std::span<const RateAttempt> attempts, double now) override {
        if (attempts.empty()) return {};
        if (now >= forgetAt) {
            forgetAt = now + kForgetEvery;
            Run(kForgetStatement, {Number(now)});
        }
        const RateAttempt& first = attempts.front();
        const Result result =
            attempts.size() == 1
                ? Run(kTakeOneStatement, {first.limit, first.key, Number(now), Number(first.step), Number(first.most)})
                : Run(kTakeManyStatement, {Json(Rows(attempts)).Dump(), Number(now)});
        std::vector<RateOutcome> outcomes;
        outcomes.reserve(attempts.size());
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            outcomes.push_back(
                {Field(result.get(), row, 0) == "t", std::stod(std::string(Field(result.get(), row, 1)))});
        }
        if (outcomes.size() != attempts.size()) throw Failure(ErrorCode::Storage, "The server's store failed.");
        return outcomes;
    }

    void GiveBack(std::span<const RateAttempt> attempts) override {
        if (!attempts.empty()) Run(kGiveBackStatement, {Json(Rows(attempts)).Dump()});
    }

private:
    PGconn* Connected() {
        if (pg::Live(connection.get())) return connection.get();
        PGconn* made = pg::Connected(connection, settings, kSchema);
        for (const auto& [name, sql] : kStatements) {
            pg::Check(Result(PQprepare(made, name, sql, 0, nullptr), PQclear), made);
        }
        return made;
    }

    // Each statement commits by itself, so one that failed with the connection can be sent again at once.
    Result Run(Statement statement, const std::vector<pg::Parameter>& parameters) {
        const char* name = kStatements.at(statement).first;
        try {
            return pg::RunPrepared(Connected(), name, parameters);
        } catch (const Failure&) {
            if (PQstatus(connection.get()) == CONNECTION_OK) throw;
            return pg::RunPrepared(Connected(), name, parameters);
        }
    }

    const std::string settings;
    pg::Connection connection{nullptr, PQfinish};
    double forgetAt = 0;
};

}  // namespace

std::unique_ptr<SharedRates> OpenPostgresRates(const std::string& connection) {
    return std::make_unique<PostgresRates>(connection);
}

}  // namespace backend
