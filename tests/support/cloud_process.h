// A real romp-cloud, and a bare client that can load it harder than the game's would.
#pragma once

#include <memory>
#include <optional>

#include "backend/store/store.h"
#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/transport/connector.h"
#include "support/child_process.h"
#include "support/test_device.h"
#include "support/test_postgres.h"

namespace support {

// It listens on loopback, on a port that the system picks. Its store is a file in its data folder, or a database of its
// own on the test run's PostgreSQL server when there is one.
class CloudProcess {
public:
    // Without a `logFile` it logs to our standard error.
    explicit CloudProcess(std::string_view settings = "{}", std::string logFile = {});
    // A second node on the same PostgreSQL database as `first`, which must outlive it.
    CloudProcess(const CloudProcess& first, std::string_view settings);

    // SIGKILL.
    void Kill() { process.reset(); }
    // On the same port and data, killing it first if it runs.
    void Restart();

    const cloud::Endpoint& Address() const { return address; }
    // What it stores, past the back-end: kill it first.
    std::unique_ptr<backend::Store> OpenStore() const;
    bool OnPostgres() const { return !postgres.empty(); }
    // The connection to its store's database, when it has one.
    const std::string& Postgres() const { return postgres; }
    ChildProcess& Process() { return process.value(); }

    TempFolder data;

private:
    CloudProcess(std::string_view settings, std::string logFile, std::string postgres);

    std::optional<TestDatabase> database;
    std::string postgres;
    std::string logFile;
    cloud::Endpoint address{.port = 0};
    std::optional<ChildProcess> process;
};

// It needs no runtime, and neither retries nor reconnects.
class BareClient {
public:
    BareClient(cloud::Connector& connector, const cloud::Endpoint& server) : link(connector.Open(server)) {}
    explicit BareClient(std::unique_ptr<cloud::Link> link) : link(std::move(link)) {}

    // Requests are numbered from 1.
    std::int64_t Send(const std::string& method, Json arguments = {});
    std::optional<cloud::ServerFrame> Poll();
    bool IsClosed() const { return link->CloseReason().has_value(); }

    // Waits for the answer to the last request, passing over what comes before. Throws when it is an error or never
    // comes.
    Json Await();
    Json Call(const std::string& method, Json arguments = {});
    // As a new anonymous user, whose id it returns.
    std::string SignIn();

    std::string token;

private:
    std::unique_ptr<cloud::Link> link;
    std::int64_t lastId = 0;
};

}  // namespace support
