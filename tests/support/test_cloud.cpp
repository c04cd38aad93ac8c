/*
 * Starts a real back-end on a runtime, either that of a cluster device made for it or that of a
 * lone test device, and points other runtimes at it. The store lives in this object's folder or
 * database and not on the device, which is why it outlasts Kill and Restart. Tests can also look
 * past the network, straight into the running back-end or its store.
 */
#include "support/test_cloud.h"

#include <sqlite3.h>

#include "backend/simulated_server.h"
#include "platform/cloud/transport/simulated_connector.h"
#include "platform/engine/files.h"

namespace support {
namespace {

constexpr char kStoreFile[] = "store.sqlite";

}  // namespace

TestCloud::TestCloud(net::Cluster& cluster, std::string host) : host(std::move(host)), cluster(&cluster) {
    // The database must exist before Restart, because Start passes its connection on to the
    // back-end.
    if (const auto server = TestPostgresServer()) database.emplace(*server);
    Restart();
}

// Here `cluster` stays null, which is how Kill and Restart know to refuse. The network is plugged
// in before the back-end starts on it, and the device is connected last.
TestCloud::TestCloud(TestDevice& device) {
    if (const auto server = TestPostgresServer()) database.emplace(*server);
    net::SimulatedNetwork(device.clock, 1).Plug(device.runtime);
    Start(device.runtime);
    Connect(device.runtime);
}

net::Device& TestCloud::Connect(net::Device& device) const {
    Connect(device.GetRuntime());
    return device;
}

void TestCloud::Connect(Runtime& runtime) const {
    runtime.Provide<cloud::Connector, cloud::SimulatedConnector>();
    // Makes this runtime the current one while the endpoint is set, so that Instance() finds its
    // connection and not that of another device. The previous runtime is current again on return.
    const Runtime::Scope scope(runtime);
    cloud::Connection::Instance().SetEndpoint({.host = host});
}

void TestCloud::Kill() {
    if (!cluster) throw std::logic_error("only a back-end in a cluster can be killed");
    // Cleared first, so that Backend() throws from here on instead of returning a reference to
    // something that died with the device.
    running = nullptr;
    if (device) device->Kill();
}

void TestCloud::Restart() {
    // This also makes Restart work on a back-end that is still running. On the first call, from
    // the constructor, there is no device yet and nothing is killed.
    Kill();
    // Each restart adds a new device, so a reference taken from Device() earlier still means the
    // old, dead one.
    device = &cluster->Add({.name = "cloud", .host = host, .runtime = {.headless = true}});
    Start(device->GetRuntime());
}

void TestCloud::Start(Runtime& runtime) {
    const backend::BackendOptions options{.storeFile = Folder() / kStoreFile,
                                          .postgres = database ? database->Connection() : "",
                                          .configFile = Folder() / "config.json",
                                          .packFolder = Folder() / "packs",
                                          .hashCost = backend::kLeastHashCost,
                                          .clock = runtime.Options().clock};
    running = &runtime.Provide<backend::SimulatedServer>(options).backend;
}

backend::Backend& TestCloud::Backend() const {
    if (!running) throw std::logic_error("the back-end is not running");
    return *running;
}

Json TestCloud::Read(const std::string& path) const {
    return Backend().database.Read(cloud::ParsePath(path));
}

void TestCloud::Write(const std::string& path, Json value) const {
    const std::int64_t now = cloud::UnixMilliseconds(Backend().hub.clock->Utc());
    // The change is stamped with the time of the back-end's own clock, as the virtual clock has
    // it.
    Backend().database.Write(cloud::ParseChanges(Json::Members{{path, std::move(value)}}, now));
}

std::string TestCloud::Stored() const {
    std::string stored;
    if (database) {
        for (const char* table : {"records", "events"}) {
            // Casting the table's name to text turns each whole row into one string, so no column
            // has to be named here.
            for (const std::string& row : database->Column(fmt::format("SELECT {}::text FROM {}", table, table))) {
                stored += row;
            }
        }
        return stored;
    }
    // SQLite may keep recent writes in files beside the store, so every file directly in the
    // folder is read, the operator's config.json included.
    for (const auto& file : std::filesystem::directory_iterator(Folder()))
        stored += platform::ReadFile(file).value_or("");
    return stored;
}

std::vector<std::string> TestCloud::Events() const {
    if (database) return database->Column("SELECT name FROM events ORDER BY id");
    std::vector<std::string> names;
    const auto collect = [](void* list, int, char** columns, char**) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(columns[0]);
        // Anything but zero would make sqlite3_exec stop at this row and return an error.
        return 0;
    };
    sqlite3* store = nullptr;
    // Read-only, this second connection can neither change the store nor create a missing one.
    sqlite3_open_v2((Folder() / kStoreFile).c_str(), &store, SQLITE_OPEN_READONLY, nullptr);
    EXPECT_EQ(sqlite3_exec(store, "SELECT name FROM events ORDER BY rowid", collect, &names, nullptr), SQLITE_OK);
    sqlite3_close(store);
    return names;
}

}  // namespace support
