// The real back-end inside the test's process, on the simulated network and the virtual clock.
#pragma once

#include <string>
#include <vector>

#include "platform/cloud/connection.h"
#include "platform/net/sim/cluster.h"
#include "support/test_device.h"
#include "support/test_postgres.h"

namespace backend {
struct Backend;
}

namespace support {

// It listens on the default port of `host`, so on loopback the default settings find it. Its store is a file, or a
// database of its own on the test run's PostgreSQL server when there is one.
//
//     TestCluster cluster;
//     TestCloud cloud{cluster};
//     net::Device& phone = cloud.Connect(cluster.Add({.name = "phone"}));
class TestCloud {
public:
    // As a device of its own in the cluster.
    explicit TestCloud(net::Cluster& cluster, std::string host = std::string(net::kLoopback));
    // Inside a lone device, which it connects. Make it before anything there uses the network. It cannot be killed.
    explicit TestCloud(TestDevice& device);

    // Gives a device its way to this back-end.
    net::Device& Connect(net::Device& device) const;
    void Connect(Runtime& runtime) const;

    // What it has stored survives.
    void Kill();
    void Restart();
    net::Device& Device() const { return *device; }

    // The operator's files.
    void SetConfig(std::string_view json) const { folder.Write("config.json", json); }
    void AddPack(const std::string& name, std::string_view zip) const { folder.Write("packs/" + name + ".zip", zip); }

    // The database, past the access rules. A path leads to a record, into one, or (to read) to their parent.
    Json Read(const std::string& path) const;
    void Write(const std::string& path, Json value) const;
    // All that its store holds, as text.
    std::string Stored() const;
    // The names of the analytics events that have arrived, in order.
    std::vector<std::string> Events() const;

    backend::Backend& Backend() const;
    const std::filesystem::path& Folder() const { return folder.Path(); }

private:
    void Start(Runtime& runtime);

    TempFolder folder;
    std::optional<TestDatabase> database;
    std::string host = std::string(net::kLoopback);
    net::Cluster* cluster = nullptr;
    net::Device* device = nullptr;
    backend::Backend* running = nullptr;
};

}  // namespace support
