/*
 * Sets up a room of simulated devices and drives it from stage to stage. With no clients, one
 * phone hosts the room itself; otherwise a headless server is opened, and the phones are all added
 * before the first one joins. The RunUntil methods step the whole cluster until a condition holds,
 * and throw with everybody's whereabouts when time runs out. Code that touches a device's game
 * state goes through Do, which runs it on that device.
 */
#include "sim/party.h"

#include "game/core/match/scene_name.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/data_services.h"
#include "game/data/local/core_data.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/room_services.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_function.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "sim/guest.h"

namespace tools {
namespace {

using namespace game;

constexpr std::uint16_t kRoomPort = 7777;

// Used on the server and on each joining phone, so that both sides hold the same room. An empty
// list of games makes it a room that draws its own.
void DescribeRoom(const PartyOptions& options) {
    auto& room = CurrentRoomDataHolder::Instance();
    room.SetCurrentRoomData({.roomName = "Party", .maxPlayers = VadedNetworkManager::kMostSeats});
    room.listGame = options.games;
    room.roomType = options.games.empty() ? RoomType::RANDOM_GAME : RoomType::SELECT_GAME;
    room.joinRoomType = JoinRoomType::JOIN;
}

// A phone that hosts gets 5, whatever options.bots says. On a server, bots take the seats that the
// clients leave, unless a number is given.
int BotsAtStart(const PartyOptions& options) {
    return options.clients == 0 ? 5 : options.bots.value_or(VadedNetworkManager::kMostSeats - options.clients);
}

// The built-in folders stay in front of those from the options.
std::vector<std::filesystem::path> AssetFolders(const PartyOptions& options) {
    std::vector<std::filesystem::path> folders = BuiltInAssetFolders();
    folders.insert(folders.end(), options.assetFolders.begin(), options.assetFolders.end());
    return folders;
}

}  // namespace

// The front end's scene is emptied but keeps its entry, as AddPhone still loads it by name.
std::shared_ptr<Catalogue> PartyCatalogue(const std::vector<Game>& games) {
    auto catalogue = app::MakeCatalogue(games);
    // The front end has tests of its own, and its popups would get in the way here.
    catalogue->scenes[SceneName::OFFLINE_SCENE] = {};
    return catalogue;
}

// The host is whoever sits in the first slot. Fewer than two slots refuse the start, which also
// keeps front() from being called on an empty list.
bool PressStartIfHost() {
    const auto panel = RoomPanelController::Instance();
    const auto me = VadedNetworkManager::Instance()->LocalRoomPlayer();
    if (!panel || !me || panel->listRoomSlotData.listData.size() < 2) return false;
    if (panel->listRoomSlotData.listData.front().uniqId != me->uniquePlayerId) return false;
    panel->OnStartGameBtnClick();
    return true;
}

Party::Party(PartyOptions given)
    : Cluster({.catalogue = PartyCatalogue(given.miniGames), .seed = given.seed, .log = given.log}),
      options(std::move(given)) {
    // From here on the settings must be read from options, since given has been moved from. The
    // base class could still use it because it is built first.
    if (options.clients == 0) {
        AddPhone().Do([&] { VadedNetworkManager::Instance()->HostLocalRoom(options.games); });
        return;
    }
    // The server has to be listening before the phones try to join.
    OpenRoomServer();
    for (int i = 0; i < options.clients; ++i) AddPhone();
    for (Device* phone : phones) Join(*phone);
}

void Party::OpenRoomServer() {
    Device& server = Add({.name = "server", .runtime = {.assetFolders = AssetFolders(options), .headless = true}});
    server.Do([&] {
        StartDataServices(DataRole::Server);
        StartRoomServices(options.miniGames);
        DescribeRoom(options);
        CurrentRoomDataHolder::Instance().numBot = BotsAtStart(options);
        const auto manager = VadedNetworkManager::Instance();
        manager->port = kRoomPort;
        manager->StartServer();
        // The period is the inverse of the rate: 30 ticks a second would make frames of 1/30 s.
        if (options.serverAtTickRate) server.SetFramePeriod(1.0 / manager->serverTickRate);
    });
}

Device& Party::AddPhone() {
    // The option is a round trip, so the line gets half: 80 ms gives a latency of 40 ms and a
    // jitter of 8 ms.
    Device& phone = Add({.name = fmt::format("phone {}", phones.size()),
                         .line = {.latency = options.latency / 2, .jitter = options.latency / 10},
                         .runtime = {.assetFolders = AssetFolders(options)}});
    phone.Do([&] {
        StartDataServices(DataRole::OfflineGuest);
        StartRoomServices(options.miniGames);
        Scenes::Instance().Load(SceneName::OFFLINE_SCENE);
        // With pilots off, the guest still presses ready but does not play.
        Service<Guest>().plays = options.pilots;
    });
    phones.push_back(&phone);
    Step();
    return phone;
}

void Party::Join(Device& phone) {
    phone.Do([&] {
        DescribeRoom(options);
        CoreData::Instance().gameConfig.currGameMode = GameMode::MULTIPLAYER;
        VadedNetworkManager::Instance()->JoinOnPort("localhost", kRoomPort, false);
    });
}

// Bots count too. Before the panel exists the answer is 0, so a caller that waits just goes on
// waiting.
int Party::SeatsTaken() {
    return Server().Do([] {
        const auto panel = RoomPanelController::Instance();
        return panel ? static_cast<int>(panel->listRoomSlotData.listData.size()) : 0;
    });
}

bool Party::HasStarted() {
    return Server().Do([] { return !VadedNetworkFunction::Instance()->listPlayerWaitingData.empty(); });
}

void Party::RunUntilSeated() {
    // With no clients the hosting phone counts as one: 1 and 5 bots make 6. Two clients with bots
    // set to 1 make 3.
    const int seats = std::max(options.clients, 1) + BotsAtStart(options);
    if (!RunUntil([&] { return SeatsTaken() >= seats; }, 30))
        throw std::runtime_error("the room did not fill: " + Whereabouts());
    // For the last list to reach everybody.
    Run(0.1 + options.latency);
}

// Stops at the first phone whose press is accepted. IsAlive is asked first, so a dead phone's
// runtime is not touched.
bool Party::PressStart() {
    return std::ranges::any_of(phones, [&](Device* phone) {
        return phone->IsAlive() && !phone->GetRuntime().IsPaused() && phone->Do(PressStartIfHost);
    });
}

void Party::RunUntilStage(Stage stage, double limit) {
    // Start is pressed only for a stage beyond the waiting room, and not if a phone is already at
    // the board or later. IsAlive must come before HasStarted, which runs code on the server.
    const bool needsStart =
        stage > Stage::WaitingRoom && Server().IsAlive() && !HasStarted() &&
        std::ranges::none_of(phones, [](Device* phone) { return phone->IsAlive() && StageOf(*phone) >= Stage::Board; });
    if (needsStart) {
        // PressStartIfHost refuses a room with fewer than two seats taken, so the room is filled
        // first. If the press still fails, the wait below runs out and throws.
        if (SeatsTaken() < 2) RunUntilSeated();
        PressStart();
    }

    // A headless server has no end board, and one that has dropped out stays wherever it is.
    const auto counts = [&](const Device& device) {
        // Devices that are dead, cut off or paused are not waited for, as they could hold up the
        // rest until the limit.
        if (!device.IsAlive() || device.Line().cut || device.GetRuntime().IsPaused()) return false;
        return device.GetRuntime().Options().headless ? stage != Stage::EndBoard : StageOf(device) != Stage::Home;
    };
    const auto hasArrived = [&] {
        int arrived = 0;
        for (const Device& device : Devices()) {
            if (counts(device) && StageOf(device) != stage) return false;
            arrived += counts(device);
        }
        // Without this, a party in which nobody counts would pass as arrived. With one phone
        // paused and two at the stage, two have arrived and the wait ends; if one of those two
        // lags behind, it goes on.
        return arrived > 0;
    };
    if (!RunUntil(hasArrived, limit))
        throw std::runtime_error(fmt::format("no {}: {}", EnumName(stage), Whereabouts()));
}

// Read inside Do, so that Instance() means this device's own manager. That lets the devices'
// points be compared.
PointsMap Party::Points(const Device& device) {
    return device.Do([] { return GameScoreManager::Instance().oldDictPlayerScores; });
}

// A dead device is reported as such and not asked for its stage.
std::string Party::Whereabouts() {
    std::vector<std::string> places;
    for (const Device& device : Devices()) {
        places.push_back(device.Name() + ": " + (device.IsAlive() ? EnumName(StageOf(device)) : "dead"));
    }
    return fmt::format("{}", fmt::join(places, ", "));
}

}  // namespace tools
