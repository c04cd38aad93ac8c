/*
 * Drives phones through the room flow as players would: linking to a back-end, creating or finding
 * a room, taking seats, starting and leaving. Requests are made inside a phone's Do, while the
 * waiting happens outside it, through Await and RunAtPace, which run the whole cluster. With
 * `options.real` the cluster is held to the pace of the wall clock and phones get a web connector;
 * otherwise it runs as fast as it can. Waits that fail throw and tell where each living phone
 * stood.
 */
#include "support/room_goers.h"

#include <thread>

#include "game/core/match/scene_name.h"
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/room_database.h"
#include "game/data/data_services.h"
#include "game/data/local/core_data.h"
#include "game/hosting/setup/build_setup.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/room_services.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/settings.h"
#include "platform/ui/probe.h"
#include "sim/guest.h"

namespace support {
namespace {

using namespace game;
using tools::Party;

// Counts wrong-password events on one device. AddPhone creates it before any join, since events
// raised before it subscribes would not be counted.
struct PasswordNotices : Actor {
    PasswordNotices() {
        VadedNetworkManager::Instance()->onWrongPassword.Subscribe(this, [this] { ++count; });
    }

    int count = 0;
};

DedicatedServerCommunicationManager& BackEnds() {
    return DedicatedServerCommunicationManager::Instance();
}

// Records how the player is entering and shows the loading notice; the callers do this before they
// send their request.
void SetOut(JoinRoomType way) {
    CurrentRoomDataHolder::Instance().joinRoomType = way;
    CoreData::Instance().gameConfig.currGameMode = GameMode::MULTIPLAYER;
    NotificationController::Instance()->ShowLoading();
}

// Without a room panel the count is 0, so a phone that is not in a room simply reads as having
// nobody seated.
int SeatsTaken() {
    const auto panel = RoomPanelController::Instance();
    return panel ? static_cast<int>(panel->listRoomSlotData.listData.size()) : 0;
}

}  // namespace

RoomGoers::RoomGoers(RoomGoersOptions given)
    : TestCluster({.catalogue = tools::PartyCatalogue(given.miniGames), .frame = given.frame, .realTcp = given.real}),
      options(std::move(given)) {
    if (!options.real) return;
    // Phones take a game session's age from their own calendar.
    *clock = VirtualClock(RealClock().Utc());
    connectToCloud = [](Device& phone) { phone.GetRuntime().Provide<cloud::Connector, cloud::WebConnector>(); };
}

Device& RoomGoers::AddPhone(std::string host, bool awaitBackEnd) {
    Device& phone = Add({.name = fmt::format("phone {}", phones.size()), .host = std::move(host)});
    phones.push_back(&phone);
    // The order matters: settings and connector are put in place first, so that the data and room
    // services start with them. A phone without a connector starts as an offline guest.
    phone.Do([&] {
        Settings::Instance().Override(options.settings, "the test");
        if (connectToCloud) connectToCloud(phone);
        StartDataServices(connectToCloud ? DataRole::Player : DataRole::OfflineGuest);
        StartRoomServices(options.miniGames);
        BuildSetup::Instance().SetupClientBuild();
        Scenes::Instance().Load(SceneName::OFFLINE_SCENE);
        Service<tools::Guest>();
        Service<PasswordNotices>();
    });
    const auto isReady = [] { return FirebasePlayer::Instance().IsLoaded() && BackEnds().CanConnectToServer(); };
    // The game sessions count as reachable once they have answered a search.
    const auto isOnSessions = [] { return BackEnds().currServer == DedicatedServerType::GAMELIFT; };
    // On game sessions, a search must first return a list, and List itself runs the cluster while
    // it waits. Readiness is checked after that, so it reflects the state the search left behind.
    const auto isLinked = [&] { return (!phone.Do(isOnSessions) || List(phone)) && phone.Do(isReady); };
    if (awaitBackEnd) Await("a link to the back-end", isLinked);
    return phone;
}

void RoomGoers::Create(Device& phone, const GameContainer& room) {
    phone.Do([&] {
        SetOut(JoinRoomType::CREATE);
        BackEnds().CreateRoom(room);
        auto& current = CurrentRoomDataHolder::Instance();
        current.SetCurrentRoomData(room);
        // An empty game string means that the games are picked at random; otherwise the room plays
        // the selected ones.
        current.roomType = room.gameString.empty() ? RoomType::RANDOM_GAME : RoomType::SELECT_GAME;
    });
}

std::vector<Device*> RoomGoers::SeatTwo(const GameContainer& room) {
    // Braced initialisers are evaluated left to right, so both[0] is the phone added first, and it
    // becomes the creator.
    const std::vector<Device*> both{&AddPhone(), &AddPhone()};
    Create(*both[0], room);
    AwaitSeated({both[0]}, 1);
    // Joins with the entry from the room list rather than with `room`, so the second phone uses
    // what the back-end published.
    Join(*both[1], AwaitListed(*both[1], room.roomName));
    AwaitSeated(both, 2);
    return both;
}

void RoomGoers::Join(Device& phone, const GameContainer& room) {
    phone.Do([&] {
        SetOut(JoinRoomType::JOIN);
        BackEnds().JoinRoom(room);
    });
}

void RoomGoers::JoinByCode(Device& phone, const std::string& code) {
    // Copies of a Future share one result: the routine resolves its captured copy and the wait
    // below sees it.
    const Future<std::optional<GameContainer>> found;
    phone.Do([&] {
        SetOut(JoinRoomType::JOIN);
        BackEnds().StartRoutine(
            [found, code]() -> Routine { found.Resolve(*co_await RoomDatabase::GetGameContainer(code)); });
    });
    Await("the code's room", [&] { return found.IsReady(); });
    // value() throws when the code leads to no room. Game sessions have a join call of their own,
    // so the current server decides which one is used.
    phone.Do([&, room = found.Result().value()] {
        BackEnds().currServer == DedicatedServerType::GAMELIFT ? BackEnds().JoinRoomGamelift(room)
                                                               : BackEnds().JoinRoom(room);
    });
}

RoomList RoomGoers::List(Device& phone) {
    const Future<RoomList> list = phone.Do([] { return BackEnds().GetListRoom(); });
    Await("the room list", [&] { return list.IsReady(); });
    return list.Result();
}

GameContainer RoomGoers::AwaitListed(Device& phone, std::string_view roomName) {
    // Makes up to 40 searches with 0.5 s after each miss, so about 20 s plus the time the searches
    // take. A search that yields no list counts as an empty one and is tried again.
    for (int tries = 0; tries < 40; ++tries, Wait(0.5)) {
        const auto rooms = List(phone).value_or(std::vector<GameContainer>{});
        const auto found = std::ranges::find(rooms, roomName, &GameContainer::roomName);
        if (found != rooms.end()) return *found;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not listed", roomName));
}

void RoomGoers::Leave(Device& phone) {
    phone.Do([] { VadedNetworkManager::Instance()->StopSession(); });
    AwaitStage({&phone}, tools::Stage::Home);
}

void RoomGoers::AwaitSeated(const std::vector<Device*>& group, int seats) {
    // The count must match exactly: a phone that sees three seats does not satisfy a wait for two.
    const auto seesThem = [&](const Device* phone) { return phone->Do(SeatsTaken) == seats; };
    Await(fmt::format("{} seats taken", seats), [&] { return std::ranges::all_of(group, seesThem); });
}

void RoomGoers::PressStart(const std::vector<Device*>& group) {
    const auto presses = [](const Device* phone) { return phone->Do(tools::PressStartIfHost); };
    // The predicate does the pressing, and none_of stops at the first success, so at most one
    // phone of the group presses start.
    if (std::ranges::none_of(group, presses)) throw std::runtime_error("nobody can press start");
}

void RoomGoers::AwaitStage(const std::vector<Device*>& group, tools::Stage stage, double limit) {
    const auto isThere = [&](const Device* phone) { return Party::StageOf(*phone) == stage; };
    Await(EnumName(stage), [&] { return std::ranges::all_of(group, isThere); }, limit);
}

void RoomGoers::Await(std::string_view what, const std::function<bool()>& done, double limit) {
    if (RunAtPace(done, limit)) return;
    // Adds the stage of each phone still alive, to show which one was held up and where.
    std::string failure = fmt::format("waited in vain for {}", what);
    for (const Device* phone : phones) {
        if (phone->IsAlive()) failure += fmt::format("; {}: {}", phone->Name(), EnumName(Party::StageOf(*phone)));
    }
    throw std::runtime_error(failure);
}

void RoomGoers::Wait(double seconds) {
    // The condition never holds, so this runs for the full time, and the result of false is
    // expected.
    RunAtPace([] { return false; }, seconds);
}

bool RoomGoers::RunAtPace(const std::function<bool()>& done, double limit) {
    // The wall-clock moment at which cluster time would have been 0. If Now() is 30 on entry, this
    // lies 30 s back, and cluster time 30.5 is due half a second from now. Taking it afresh in
    // each call means that time spent between calls is not caught up in a rush.
    const auto start = std::chrono::steady_clock::now() - std::chrono::duration<double>(Now());
    const auto isDone = [&] {
        // Sleeps before asking, so `done` is judged when the wall clock has reached cluster time;
        // if the cluster is already behind, this returns at once.
        if (options.real) std::this_thread::sleep_until(start + std::chrono::duration<double>(Now()));
        return done();
    };
    return RunUntil(isDone, limit);
}

bool RoomGoers::Shows(const Device& phone, std::string_view text) {
    return phone.Do([&] { return static_cast<bool>(FindTarget(text)); });
}

int RoomGoers::WrongPasswords(const Device& phone) {
    return phone.Do([] { return Service<PasswordNotices>().count; });
}

}  // namespace support
