/*
 * Gives each test an empty database on the server named by the environment, or a whole server of
 * its own that it can kill and start again. Databases are made and dropped over short-lived
 * connections to the server's `postgres` database, since PostgreSQL cannot drop the one a session
 * is connected to. The server of a test's own is driven through a script, one action per call.
 */
#include "support/test_postgres.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <unistd.h>

namespace support {
namespace {

using Link = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Link Connect(const std::string& connection) {
    // libpq returns an object even when connecting fails, and it has to be finished all the same.
    // Link does that on the throw below, after the message has been copied out of it.
    Link opened(PQconnectdb(connection.c_str()), PQfinish);
    if (PQstatus(opened.get()) != CONNECTION_OK) {
        throw std::runtime_error("the test's PostgreSQL server: " + std::string(PQerrorMessage(opened.get())));
    }
    return opened;
}

Result Execute(PGconn* connection, const std::string& sql) {
    Result result(PQexec(connection, sql.c_str()), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    // The first status is a command without rows, such as CREATE DATABASE, the second a query,
    // even one that finds no rows.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw std::runtime_error(fmt::format("{}: {}", sql, PQerrorMessage(connection)));
    }
    return result;
}

}  // namespace

std::optional<std::string> TestPostgresServer() {
    const char* server = std::getenv("ROMP_TEST_POSTGRES");
    // A variable that is set but empty counts as not set.
    return server && *server ? std::optional<std::string>(server) : std::nullopt;
}

// Test programs run side by side, so the name carries the process.
OwnPostgresServer::OwnPostgresServer() : folder(fmt::format("/tmp/romp-own-postgres-{}", getpid())) {
    Run("start");
}

OwnPostgresServer::~OwnPostgresServer() {
    try {
        Run("stop");
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a destructor cannot throw
        // Nothing more can be done for it here.
    }
}

void OwnPostgresServer::Kill() const {
    Run("kill");
}

void OwnPostgresServer::Start() const {
    Run("restart");
}

std::string OwnPostgresServer::Server() const {
    // libpq takes a host that begins with a slash for the folder of a Unix socket. The port is
    // then only part of the socket's file name, so servers in different folders can share it.
    return fmt::format("host={} port=5432 user=romp", folder);
}

void OwnPostgresServer::Run(const char* action) const {
    // The quotes keep a path with spaces in one piece when the shell splits the command.
    const std::string command = fmt::format("'{}' {} '{}'", ROMP_POSTGRES_SCRIPT, action, folder);
    if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}

std::optional<TestDatabase> TestDatabaseIfAny() {
    const std::optional<std::string> server = TestPostgresServer();
    return server ? std::optional<TestDatabase>(std::in_place, *server) : std::nullopt;
}

TestDatabase::TestDatabase(const std::string& server) : server(server) {
    static std::atomic<int> made = 0;
    // The process id keeps test programs on one server apart, and the counter the databases within
    // a program: the second one of process 4711 is test_4711_2.
    name = fmt::format("test_{}_{}", getpid(), ++made);
    // PostgreSQL refuses to copy a template that has other sessions. template0 accepts none by
    // default, so programs that create databases side by side do not get in each other's way.
    Execute(Connect(server + " dbname=postgres").get(), fmt::format("CREATE DATABASE {} TEMPLATE template0", name));
    connection = fmt::format("{} dbname={}", server, name);
}

TestDatabase::TestDatabase(TestDatabase&& other) noexcept
    : server(std::move(other.server)), name(std::exchange(other.name, {})), connection(std::move(other.connection)) {}

TestDatabase::~TestDatabase() {
    if (name.empty()) return;
    try {
        // FORCE ends sessions that are still connected, which would otherwise make the drop fail.
        Execute(Connect(server + " dbname=postgres").get(), fmt::format("DROP DATABASE {} WITH (FORCE)", name));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a destructor cannot throw
        // The server's folder goes at the end of the run in any case.
    }
}

std::vector<std::string> TestDatabase::Column(const std::string& sql) const {
    // Qualified, because inside the class the member hides the free function of the same name.
    return support::Column(connection, sql);
}

std::vector<std::string> Column(const std::string& connection, const std::string& sql) {
    const Link opened = Connect(connection);
    const Result result = Execute(opened.get(), sql);
    std::vector<std::string> values;
    values.reserve(PQntuples(result.get()));
    // libpq gives a NULL as an empty string, so the two look alike in the result.
    for (int row = 0; row < PQntuples(result.get()); ++row) values.emplace_back(PQgetvalue(result.get(), row, 0));
    return values;
}

}  // namespace support
