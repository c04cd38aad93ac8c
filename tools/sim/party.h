// A room and its players' phones in one process, under a virtual clock.
#pragma once

#include "app/catalogue.h"
#include "game/core/match/listeners.h"
#include "platform/net/sim/cluster.h"
#include "sim/stage.h"

namespace tools {

using platform::net::Device;

// The game's catalogue for those games, with an empty home screen.
std::shared_ptr<platform::Catalogue> PartyCatalogue(const std::vector<game::Game>& games);
// On a phone. False unless it has the first seat of a waiting room, and company.
bool PressStartIfHost();

struct PartyOptions {
    // With 0, one phone hosts its player and five bots. Otherwise they join a headless room server.
    int clients = 0;
    std::vector<std::string> games;  // scenes; with none, the series is drawn
    std::optional<int> bots;         // that the room server starts with; left out, they take the other seats
    std::uint64_t seed = 1;
    double latency = 0;  // seconds, there and back
    bool pilots = true;  // the players play; otherwise they stand until a test steers them
    // The room server runs at its network manager's tick rate, as romp-room does, rather than every frame.
    bool serverAtTickRate = false;
    std::vector<game::Game> miniGames = app::MiniGames();
    // Mounted on every device over the built-in ones, for games that come from elsewhere.
    std::vector<std::filesystem::path> assetFolders;
    platform::LogSink log;
};

// The phones are on their way to the waiting room when it has been made. Each Run function goes through the steps
// before its own, presses start when it needs to, and throws, saying where everybody is, when it waits in vain.
class Party : public platform::net::Cluster {
public:
    explicit Party(PartyOptions options);

    // With no remote clients, these are the same device.
    Device& Server() { return Devices().front(); }
    Device& Client(int index) { return *phones.at(index); }
    const std::vector<Device*>& Clients() const { return phones; }

    // One more phone, at its home screen.
    Device& AddPhone();
    void Join(Device& phone);

    void RunUntilSeated();
    // By whoever sits in the first seat. False when that is no person who can press it.
    bool PressStart();
    // Until the server and every phone that is still in the room are there.
    void RunUntilStage(Stage stage, double limit = 900);
    void RunUntilPlaying() { RunUntilStage(Stage::Match); }
    void RunUntilEndBoard() { RunUntilStage(Stage::EndBoard, SeriesLimit()); }
    // Virtual seconds that a whole series may take, stalls and all: a drawn one has at least four games.
    double SeriesLimit() const {
        return 600 + 300. * static_cast<double>(std::max<std::size_t>(options.games.size(), 4));
    }

    double Latency() const { return options.latency; }
    static Stage StageOf(const Device& device) { return device.Do(CurrentStage); }
    // The series' totals so far, as that device has them.
    static game::PointsMap Points(const Device& device);
    // "server: Match, phone 0: dead".
    std::string Whereabouts();

private:
    void OpenRoomServer();
    int SeatsTaken();
    bool HasStarted();

    PartyOptions options;
    std::vector<Device*> phones;
};

}  // namespace tools
