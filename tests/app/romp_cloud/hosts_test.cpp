// Rooms over three hosts: each a network namespace of this machine with its room servers and a node that serves only
// them, all on one PostgreSQL store with two nodes here that serve the players. A phone may ask either of those.
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/protocol/game_sessions.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"
#include "support/cloud_process.h"
#include "support/host_namespaces.h"

namespace {

using namespace support;
using cloud::PlacementStatus;
using testing::UnorderedElementsAre;
namespace method = cloud::method;

constexpr int kHosts = 3;
constexpr int kFronts = 2;
// Long enough that a busy machine, which may hold a node back for seconds, never silences a live host; the dead one is
// still taken out well within the test's wait.
constexpr double kSilentAfter = 12;

class Hosts : public testing::Test {
protected:
    void SetUp() override {
        if (!database) GTEST_SKIP() << "Hosts share their rooms through a PostgreSQL store, and none is given";
        std::string why;
        auto made = HostNamespaces::Make(kHosts, why);
        if (!made) GTEST_SKIP() << why;
        hosts.emplace(std::move(*made));
        const Json front =
            Json::Members{{"backend", Json::Members{{"postgres", database->Connection()}}},
                          {"fleet", Json::Members{{"maxProcesses", 0}, {"hostSilentAfter", kSilentAfter}}}};
        for (int each = 0; each < kFronts; ++each) {
            fronts[each].emplace(front.Dump());
            clients[each].emplace(connector, fronts[each]->Address());
        }
        for (int host = 0; host < kHosts; ++host) Start(host);
        AwaitRegistered(kHosts);
    }

    void TearDown() override {
        for (int host = 0; HasFailure() && host < kHosts; ++host) {
            std::cerr << "The log of " << HostName(host) << ":\n" << ReadFile(data[host].Path() / "log").value_or("");
        }
        for (auto& node : nodes) {
            if (!node) continue;
            // Stopped, it reaps nobody, so no id can pass to another process meanwhile.
            node->Signal(SIGSTOP);
            for (const int room : node->Children()) kill(room, SIGKILL);
        }
        for (const int room : orphans) kill(room, SIGKILL);
        for (auto& node : nodes) node.reset();
    }

    // Hosts are named so that the last comes first among equals.
    static std::string HostName(int host) { return fmt::format("host-{}", kHosts - host); }

    void Start(int host) {
        const std::string address = hosts->Address(host);
        const Json settings = Json::Members{
            {"backend", Json::Members{{"postgres", database->Connection()}}},
            {"hosting", Json::Members{{"currServer", "GAMELIFT"}}},
            {"fleet", Json::Members{{"warmProcesses", 1},
                                    {"maxProcesses", 3},
                                    {"publicAddress", address},
                                    {"host", HostName(host)},
                                    {"hostSilentAfter", kSilentAfter}}},
        };
        data[host].Write("settings.json", settings.Dump());
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/romp-cloud";
        nodes[host].emplace("/usr/sbin/ip",
                            hosts->On(host, program,
                                      {"--pool-only", "--address", address, "--port", "0", "--data", data[host].Path(),
                                       "--settings", data[host].Path() / "settings.json"}),
                            data[host].Path() / "log");
        const std::optional<std::string> line = nodes[host]->ReadLine();
        ASSERT_TRUE(line) << "the node of " << HostName(host) << " did not start";
        // Only its own rooms can reach it.
        EXPECT_THAT(*line, testing::HasSubstr("listens on 127.0.0.1:"));
    }

    void AwaitRegistered(std::size_t count) const {
        for (int wait = 0; wait < 300; ++wait) {
            if (database->Column("SELECT host FROM fleet_hosts").size() == count) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        FAIL() << "the hosts did not all register";
    }

    cloud::PlacementRequest Request(const std::string& id) const {
        return {.identityPool = names.identityPool, .queueName = names.queueId, .placementId = id, .maxPlayers = 6};
    }

    // Asks `via` for a placement and waits until it has a session.
    cloud::GameSession Place(int via, const std::string& id) {
        auto placement =
            FromJson<cloud::SessionPlacement>(clients[via]->Call(method::kStartPlacement, ToJson(Request(id))));
        for (int wait = 0; wait < 300 && placement.status == PlacementStatus::PENDING; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            placement = Describe(via, id);
        }
        EXPECT_EQ(placement.status, PlacementStatus::FULFILLED) << id;
        return placement.session.value_or(cloud::GameSession{});
    }

    cloud::SessionPlacement Describe(int via, const std::string& id) {
        const cloud::Lookup lookup{names.identityPool, id};
        return FromJson<cloud::SessionPlacement>(clients[via]->Call(method::kDescribePlacement, ToJson(lookup)));
    }

    std::vector<std::string> Listed(int via) {
        const cloud::SessionSearch search{names.identityPool, names.alias, "creationTimeMillis ASC"};
        std::vector<std::string> addresses;
        for (const auto& each :
             FromJson<std::vector<cloud::GameSession>>(clients[via]->Call(method::kSearchSessions, ToJson(search)))) {
            addresses.push_back(each.ipAddress);
        }
        return addresses;
    }

    const cloud::GameSessionSettings names =
        platform::Settings::Load({}).Section<cloud::GameSessionSettings>("gameSessions");
    std::optional<TestDatabase> database = TestDatabaseIfAny();
    std::optional<HostNamespaces> hosts;
    TempFolder data[kHosts];
    cloud::WebConnector connector;
    std::optional<CloudProcess> fronts[kFronts];
    std::optional<BareClient> clients[kFronts];
    std::optional<ChildProcess> nodes[kHosts];
    std::vector<int> orphans;  // the rooms of a node that the test killed
};

TEST_F(Hosts, PlaceRoomsOnAllAndMoveTheWaitingOnesOfAHostWhoseNodeDies) {
    // Each goes to the least loaded host, whichever node is asked.
    std::vector<std::string> placedOn;
    placedOn.reserve(kHosts);
    for (int room = 0; room < kHosts; ++room)
        placedOn.push_back(Place(room % 2, fmt::format("room-{}", room)).ipAddress);
    EXPECT_THAT(placedOn, UnorderedElementsAre(hosts->Address(0), hosts->Address(1), hosts->Address(2)));
    EXPECT_THAT(Listed(1), UnorderedElementsAre(hosts->Address(0), hosts->Address(1), hosts->Address(2)));

    // The last host comes first among the equally loaded, so it is given the next room, and its node dies before it
    // can open it.
    constexpr int kDying = kHosts - 1;
    nodes[kDying]->Signal(SIGSTOP);
    const auto waiting =
        FromJson<cloud::SessionPlacement>(clients[0]->Call(method::kStartPlacement, ToJson(Request("waiting"))));
    EXPECT_EQ(waiting.status, PlacementStatus::PENDING);
    EXPECT_THAT(database->Column("SELECT host FROM fleet_placements WHERE id = 'waiting'"),
                testing::ElementsAre(HostName(kDying)));
    orphans = nodes[kDying]->Children();
    nodes[kDying]->Signal(SIGKILL);

    cloud::SessionPlacement moved = waiting;
    for (int wait = 0; wait < 300 && moved.status == PlacementStatus::PENDING; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        moved = Describe(0, "waiting");  // a placement is known only to the address that asked
    }
    ASSERT_EQ(moved.status, PlacementStatus::FULFILLED);
    EXPECT_THAT(std::vector{moved.session->ipAddress},
                testing::ElementsAre(testing::AnyOf(hosts->Address(0), hosts->Address(1))));

    // The rooms of the others are still there, and still report; the dead host's are no longer offered.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_THAT(Listed(0), UnorderedElementsAre(hosts->Address(0), hosts->Address(1), moved.session->ipAddress));
    EXPECT_THAT(database->Column("SELECT host FROM fleet_hosts"), UnorderedElementsAre(HostName(0), HostName(1)));
    for (int host = 0; host < kDying; ++host) EXPECT_FALSE(nodes[host]->HasEnded()) << HostName(host);
}

}  // namespace
