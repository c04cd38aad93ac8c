// Several devices under one virtual clock, for tests of what happens between them.
#pragma once

#include "platform/net/sim/cluster.h"
#include "support/test_device.h"

namespace support {

// It fails the test on a fault, on any device, that was not taken with TakeFaults. Set ROMP_TEST_LOG to see the logs.
class TestCluster : public net::Cluster {
public:
    // Left out, the catalogue has the components of every layer and no scenes.
    explicit TestCluster(net::ClusterOptions options = {});
    ~TestCluster();
};

}  // namespace support
