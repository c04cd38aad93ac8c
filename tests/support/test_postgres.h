// The back-end's tests run once on its file store and again on a PostgreSQL server that the test run starts itself
// (tests/tools/postgres). ROMP_TEST_POSTGRES, the server's connection, says which.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

// The connection to the test run's server, when these tests run on one.
std::optional<std::string> TestPostgresServer();

// An empty database of its own on that server, dropped with this object.
class TestDatabase {
public:
    explicit TestDatabase(const std::string& server);
    TestDatabase(TestDatabase&& other) noexcept;
    TestDatabase(const TestDatabase&) = delete;
    ~TestDatabase();

    const std::string& Connection() const { return connection; }
    // The first column of each row that `sql` returns.
    std::vector<std::string> Column(const std::string& sql) const;

private:
    std::string server;
    std::string name;
    std::string connection;
};

// A PostgreSQL server of a test's own, for the tests that stop it.
class OwnPostgresServer {
public:
    OwnPostgresServer();
    OwnPostgresServer(const OwnPostgresServer&) = delete;
    ~OwnPostgresServer();

    // SIGKILL of the server and all its processes; Start brings it back on the same data.
    void Kill() const;
    void Start() const;
    // To the server, as ROMP_TEST_POSTGRES gives it, and to its first database.
    std::string Server() const;
    std::string Connection() const { return Server() + " dbname=postgres"; }

private:
    void Run(const char* action) const;

    std::string folder;
};

// The first column of each row that `sql` returns, on that connection.
std::vector<std::string> Column(const std::string& connection, const std::string& sql);

// A database of its own on the test run's server, when these tests run on one.
std::optional<TestDatabase> TestDatabaseIfAny();

}  // namespace support
