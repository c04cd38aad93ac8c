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

// A database of its own on the test run's server, when these tests run on one.
std::optional<TestDatabase> TestDatabaseIfAny();

}  // namespace support
