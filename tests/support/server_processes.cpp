#include "support/server_processes.h"

#include <csignal>

#include "platform/engine/files.h"
#include "platform/engine/json_mapping.h"

namespace support {

ServerProcesses::ServerProcesses(game::DedicatedServerType backEnd, int slots) : backEnd(backEnd) {
    folder.Write("settings.json", R"({"master": {"firstRoomPort": 0, "lastRoomPort": 0}})");
    master.emplace("romp-master",
                   std::vector<std::string>{"--port", "0", "--slots", std::to_string(slots), "--cloud",
                                            cloud.Address().ToString(), "--settings", folder.Path() / "settings.json"},
                   folder.Path() / "log");
    const std::optional<std::string> line = master->ReadLine();
    if (!line) throw std::runtime_error("romp-master did not start: " + Log());
    masterPort = static_cast<std::uint16_t>(std::stoi(line->substr(line->rfind(':') + 1)));
}

ServerProcesses::~ServerProcesses() {
    // Stopped, it reaps nobody, so no id can pass to another process meanwhile.
    master->Signal(SIGSTOP);
    for (const int room : Rooms()) kill(room, SIGKILL);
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
