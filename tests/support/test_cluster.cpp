/*
 * Fills in the catalogue and log before the cluster is built. At the end it kills the devices
 * before it collects faults, so that a fault raised by their shutdown fails the test too.
 */
#include "support/test_cluster.h"

#include <cstdlib>

namespace support {
namespace {

net::ClusterOptions Complete(net::ClusterOptions options) {
    if (!options.catalogue) options.catalogue = CatalogueOfEveryLayer();
    if (std::getenv("ROMP_TEST_LOG")) options.log = ConsoleLog();
    return options;
}

}  // namespace

TestCluster::TestCluster(net::ClusterOptions options) : Cluster(Complete(std::move(options))) {}

TestCluster::~TestCluster() {
    for (net::Device& device : Devices()) device.Kill();
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
}

}  // namespace support
