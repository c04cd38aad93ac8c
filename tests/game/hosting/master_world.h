// A master server, the room servers that it starts and phones on other machines, on the simulated network.
#pragma once

#include <gmock/gmock.h>

#include "game/hosting/link/module_manager.h"
#include "game/hosting/master/server_game_manager.h"
#include "game/hosting/setup/build_setup.h"
#include "game/room/room_services.h"
#include "platform/engine/settings.h"
#include "support/room_goers.h"
#include "support/simulated_launcher.h"
#include "support/test_cloud.h"
#include "support/tiny_game.h"

namespace game::hosting {

// The constructor starts the master at once, so a test finds it running before it adds a phone or
// a peer. A room begins when the master asks its launcher for a process: the launcher makes a
// device on the same simulated network and hands it to StartRoom, which sets it up as a room
// server.
class MasterWorld : public support::RoomGoers {
public:
    static constexpr char kHost[] = "10.0.0.1";
    static constexpr std::uint16_t kPort = 8471;

    // `serverSettings` is JSON, for the master and its rooms.
    explicit MasterWorld(std::string serverSettings = "{}", double frame = 1 / 60.0)
        : RoomGoers({.miniGames = {support::TinyGame()},
                     .settings = Json::Members{{"master", Json::Members{{"serverIp", kHost}}}},
                     .frame = frame}),
          serverSettings(std::move(serverSettings)) {
        StartMaster();
    }

    // Tests call this again after killing the master. It then replaces `master`, `launcher` and
    // `modules`, so copies taken earlier still refer to the dead one, while `rooms` keeps the room
    // servers that outlived it.
    void StartMaster() {
        master = &Add({.name = "master", .host = kHost, .runtime = {.headless = true}});
        // Provided before the set-up below, so that the master's components find the simulated
        // launcher from their first use on.
        launcher = &master->GetRuntime().Provide<Launcher, support::SimulatedLauncher>(
            *this, kHost, [this](Device& room) { StartRoom(room); });
        master->Do([&] {
            ApplySettings();
            modules = BuildSetup::Instance().SetupMasterServer().GetComponent<ModuleManager>();
        });
    }

    // Each on a machine of its own.
    Device& AddPhone() { return RoomGoers::AddPhone(fmt::format("10.0.1.{}", Devices().size())); }

    // A bare client of the master, with these modules.
    template <class... Modules>
    Device& AddPeer(const std::string& host) {
        Device& peer = Add({.name = "peer " + host, .host = host});
        peer.Do([] {
            // The address and port are set while the object is being wired, before any frame has
            // run for it.
            Instantiate({.wire = [](Object& root) {
                auto& client = root.Add<VantorClient>();
                client.networkAddress = kHost;
                client.port = kPort;
                root.Add<ModuleManager>();
                (root.Add<Modules>(), ...);
            }});
        });
        // Gives the link a few frames to come up, so that the caller can send at once.
        Step(5);
        return peer;
    }

    // The sender needs a VantorClient, as phones and peers have. The frames afterwards carry the
    // message to the master and let it act, so a test may check the effect on return.
    template <class T>
    void Send(const Device& from, const T& message) {
        from.Do([&] { FindComponent<VantorClient>()->Send(message); });
        Step(3);
    }

    // With its maker seated.
    Device& Open(Device& phone, GameContainer room) {
        // Zero stands for a size the test did not choose, so `Open(phone, {})` asks for a room of
        // six.
        if (room.maxPlayers == 0) room.maxPlayers = 6;
        Create(phone, room);
        AwaitSeated({&phone}, 1);
        // Creating a room may start one server at most here, so once the maker is seated the
        // newest entry is the room's own.
        return *rooms.back();
    }

    std::vector<std::string> ListedNames(Device& phone) {
        std::vector<std::string> names;
        // `value()` throws when no list came, so a failed request can't pass for an empty list.
        // The loop's initializer keeps the list alive while its rooms are read.
        for (const auto list = List(phone); const GameContainer& room : list.value()) names.push_back(room.roomName);
        return names;
    }

    Device* master = nullptr;
    Ref<ModuleManager> modules;
    support::SimulatedLauncher* launcher = nullptr;
    // In order of their start. Nothing takes a room out again, so indexes stay good and a test can
    // ask a dead room whether it is alive.
    std::vector<Device*> rooms;
    // Runs on each new room server ahead of its set-up.
    std::function<void(Device&)> onRoomStart = [](Device&) {};

private:
    void ApplySettings() const {
        // Settings belong to the running device, so this is called on the master and on each room.
        // The test's own JSON goes on after the fixed part.
        Settings::Instance().Override(
            Json::Parse(R"({"master": {"address": "0.0.0.0"}, "hosting": {"verbose": true}})"), "the test");
        Settings::Instance().Override(Json::Parse(serverSettings), "the test");
    }

    // The room is recorded before the hook runs, so a hook that throws still leaves it in `rooms`.
    // The settings and services must be in place before the set-up, which comes last.
    void StartRoom(Device& room) {
        rooms.push_back(&room);
        ApplySettings();
        onRoomStart(room);
        StartRoomServices(options.miniGames);
        BuildSetup::Instance().SetupServerBuild();
    }

    // Kept as text because it is parsed anew for each server that starts, however late in the
    // test.
    std::string serverSettings;
};

}  // namespace game::hosting
