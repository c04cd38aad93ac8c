/*
 * Runs a cloud process and, unless the back-end is GAMELIFT, a master process that is given the
 * cloud's address. Whichever of the two starts the rooms is the Starter, and its child processes
 * are the candidates for rooms, both when they are listed and when they are killed at the end. The
 * constructor returns only once the ports are known, so PhoneSettings can be handed out right
 * away.
 */
#include "support/server_processes.h"

#include <csignal>

#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/files.h"
#include "platform/engine/json_mapping.h"

namespace support {

namespace {

constexpr char kOperatorKey[] = "the operator's key";

// The cloud gets only the hash of the operator's key. Rooms later sends the key itself, so both
// must come from the same constant.
std::string CloudSettings(int slots) {
    const Json::Members fleet{{"maxProcesses", slots}, {"operatorKeySha256", cloud::Sha256(kOperatorKey)}};
    return Json(Json::Members{{"fleet", fleet}}).Dump();
}

}  // namespace

ServerProcesses::ServerProcesses(game::DedicatedServerType backEnd, int slots)
    : backEnd(backEnd), cloud(CloudSettings(slots), folder.Path() / "log") {
    if (backEnd == game::DedicatedServerType::GAMELIFT) return;
    // Every phone of a test comes from loopback, as a crowd behind one address would: the door lets it in at once.
    folder.Write("settings.json",
                 R"({"master": {"firstRoomPort": 0, "lastRoomPort": 0}, "door": {"mostWaitingOfAnAddress": 1000}})");
    // Port 0 lets the system pick a free port, so test programs can run side by side. The real one
    // is learnt from the first line that the master prints.
    master.emplace("romp-master",
                   std::vector<std::string>{"--port", "0", "--slots", std::to_string(slots), "--cloud",
                                            cloud.Address().ToString(), "--settings", folder.Path() / "settings.json"},
                   folder.Path() / "log");
    const std::optional<std::string> line = master->ReadLine();
    if (!line) throw std::runtime_error("romp-master did not start: " + Log());
    // Whatever follows the last colon is the port: a line that ends in ":40123" gives 40123.
    masterPort = static_cast<std::uint16_t>(std::stoi(line->substr(line->rfind(':') + 1)));
}

ServerProcesses::~ServerProcesses() {
    // Stopped, it reaps nobody, so no id can pass to another process meanwhile.
    Starter().Signal(SIGSTOP);
    // The members are destroyed after this body, so the starter still exists here and can be asked
    // for its children.
    for (const int room : Starter().Children()) kill(room, SIGKILL);
}

std::vector<int> ServerProcesses::Rooms() {
    std::vector<int> rooms = Starter().Children();
    if (master) return rooms;
    cloud::WebConnector connector;
    const cloud::FleetQuery query{kOperatorKey, "fleet-romp"};
    const Json fleet = BareClient(connector, cloud.Address()).Call(cloud::method::kDescribeInstances, ToJson(query));
    for (const auto& instance : FromJson<std::vector<cloud::FleetInstance>>(fleet)) {
        // Without a master, a child may be an instance that has no session yet and so holds no
        // room. Of children 11, 12 and 13, where 12 has an empty sessionId, 11 and 13 remain.
        if (instance.sessionId.empty()) std::erase(rooms, instance.processId);
    }
    return rooms;
}

Json ServerProcesses::PhoneSettings() const {
    return Json::Members{{"cloud", ToJson(cloud.Address())},
                         {"master", Json::Members{{"port", ToJson(masterPort)}}},
                         {"hosting", Json::Members{{"currServer", EnumName(backEnd)}}}};
}

std::string ServerProcesses::Log() const {
    return ReadFile(folder.Path() / "log").value_or("");
}

}  // namespace support
