// What the real master and its room servers cost while simulated people play on them over loopback.
// usage: hosting_bench [ROOMS]    the size of the crowd, 100 unless given

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/room/session/vaded_network_manager.h"
#include "support/figures.h"
#include "support/room_goers.h"
#include "support/server_processes.h"

using namespace game;
using bench::AtMost;
using bench::Report;
using support::RoomGoers;
using support::ServerProcesses;
using tools::Stage;

namespace {

using Table = std::vector<Device*>;

constexpr int kSeats = 6;
// Odd, so that the median is a true middle sample: index 9 / 2 = 4, the fifth of nine.
constexpr int kTries = 9;

// Takes a copy because it sorts. With an even count it gives the upper of the two middle samples,
// index 50 of 100, and with none at() throws.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// Processor time that all threads of another process have used since it began. Callers subtract
// two readings to get the cost of a span. It throws once the process is gone, as its clock can no
// longer be read.
double CpuSecondsOf(int process) {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("a room server has ended");
    }
    return time.tv_sec + time.tv_nsec / 1e9;
}

// Locked, so that no bot takes a seat.
GameContainer RoomFor(const std::string& scene) {
    // Creating and joining use the same values. The port is not known yet: Seat fills it in once
    // the room exists.
    return {.roomName = "Bench", .maxPlayers = kSeats, .password = "bench", .gameString = scene};
}

// Fills one room with six new phones. The first creates it and has to be seated before its port
// can be read, and the other five need that port to join. On return all six are seated but no
// match has begun.
Table Seat(RoomGoers& people, const std::string& scene) {
    Table table;
    for (int seat = 0; seat < kSeats; ++seat) table.push_back(&people.AddPhone(std::string(kLoopback), seat == 0));
    GameContainer room = RoomFor(scene);
    people.Create(*table[0], room);
    people.AwaitSeated({table[0]}, 1);
    room.networkPort = table[0]->Do([] { return VadedNetworkManager::Instance()->port; });
    for (int seat = 1; seat < kSeats; ++seat) people.Join(*table[seat], room);
    people.AwaitSeated(table, kSeats);
    return table;
}

// The table's first phone, the one that created the room, speaks for all six.
bool IsInMatch(const Table& table) {
    return tools::Party::StageOf(*table[0]) == Stage::Match;
}

void MeasureStart() {
    std::vector<double> times;
    for (int i = 0; i < kTries; ++i) {
        // Lives outside the timed function, so that ending the process is not part of the time.
        std::optional<support::ChildProcess> room;
        times.push_back(bench::WallSeconds([&] {
            room.emplace(
                "romp-room",
                std::vector<std::string>{"--port", "1", "--cloud", "127.0.0.1:1", "-IsLocal", "-NetworkPort", "0"},
                "/dev/null");
            // The first line that the server prints is taken as the sign that it listens. Should
            // it end without printing one, value() throws instead of a time being recorded.
            room->ReadLine().value();
        }));
    }
    Report("A room server listens after", Median(times) * 1000, "ms", AtMost(50));
}

void MeasureCreate() {
    ServerProcesses servers(DedicatedServerType::VANTOR, kTries);
    RoomGoers people({.settings = servers.PhoneSettings(), .real = true});
    std::vector<double> times;
    // The phones and rooms of earlier tries stay, so the last try runs beside eight rooms already
    // in use.
    for (int i = 0; i < kTries; ++i) {
        Device& phone = people.AddPhone();
        times.push_back(bench::WallSeconds([&] {
            people.Create(phone, RoomFor(""));
            people.AwaitSeated({&phone}, 1);
        }));
    }
    Report("From create to the waiting room, at worst", std::ranges::max(times), "s", AtMost(1));
}

// Every mode at once, each in its own room, from the start of its match to the end.
void MeasureMatches() {
    struct Match {
        std::string scene;
        Table table;
        int process = 0;
        // Empty until the match is first seen running. The processor time is read at the same
        // moment, so both ends of the share cover the same span.
        std::optional<double> startedAt;
        double cpuAtStart = 0;
        bool isOver = false;
    };
    const std::vector<Game> games = app::MiniGames();
    ServerProcesses servers(DedicatedServerType::VANTOR, static_cast<int>(games.size()));
    RoomGoers people({.settings = servers.PhoneSettings(), .real = true});
    people.connectToCloud = nullptr;
    std::vector<Match> matches;
    for (const Game& game : games) {
        Match match{game.gameScene, Seat(people, game.gameScene)};
        // Rooms are seated one after another, so the process that no earlier match has claimed is
        // this one's: with A claimed, a list of A and B gives B. Seating them in parallel would
        // break this.
        for (const int process : servers.Rooms()) {
            if (std::ranges::count(matches, process, &Match::process) == 0) match.process = process;
        }
        matches.push_back(match);
    }
    // Pressed only after every table is full, so that the modes' matches run side by side.
    for (const Match& match : matches) people.PressStart(match.table);

    const RealClock clock;
    // Called for each match at every check, it acts twice in a match's life: when it is first seen
    // running, and when it is first seen to have stopped.
    const auto watch = [&](Match& match) {
        if (!match.startedAt && IsInMatch(match.table)) {
            match.startedAt = clock.Now();
            match.cpuAtStart = CpuSecondsOf(match.process);
        }
        // The order of the tests matters. The exchange is reached only by a match that has started
        // and is no longer running. It marks the match as over and lets the first such call
        // through, so each match is reported once.
        if (!match.startedAt || IsInMatch(match.table) || std::exchange(match.isOver, true)) return;
        // Processor seconds over wall seconds: 0.6 s used in a match of 60 s is 0.01, reported as
        // 1%.
        const double share = (CpuSecondsOf(match.process) - match.cpuAtStart) / (clock.Now() - *match.startedAt);
        const bench::Memory memory = bench::MemoryInUse(match.process);
        Report(match.scene + " for six: its room server's share of a core", share * 100, "%", AtMost(1.4));
        Report(match.scene + " for six: resident", memory.residentMiB, "MiB", AtMost(20));
        Report(match.scene + " for six: private", memory.privateMiB, "MiB", AtMost(8));
    };
    const auto areOver = [&] {
        // A pass of its own, because all_of stops at the first unfinished match and would leave
        // those after it unwatched.
        std::ranges::for_each(matches, watch);
        return std::ranges::all_of(matches, &Match::isOver);
    };
    people.Await("the matches' ends", areOver, 600);
}

// In memory that the crowd's processes share.
struct Crowd {
    static constexpr int kProcesses = 4;

    // Counts rooms whose table is full, not people. Every part adds to it and waits for it to
    // reach the total.
    std::atomic<int> seated;
    // One slot for each part, written by that part alone. The watcher adds them up.
    std::array<std::atomic<int>, kProcesses> playing;
    std::atomic<bool> isEnough;  // once every room has been in its match together for long enough
};

// One process's part of the phones. They send as often as real ones, on half the frames.
void PlayPart(const Json& settings, Crowd& crowd, int part, int rooms) {
    RoomGoers people({.settings = settings, .real = true, .frame = 1 / 30.0});
    people.connectToCloud = nullptr;
    const std::vector<Game> games = app::MiniGames();
    std::vector<Table> tables;
    // Deals the rooms out in strides: of 100, part 1 takes 1, 5, 9 and so on to 97, 25 in all. The
    // shared count goes up only after Seat has returned, so it never includes a room that is still
    // filling.
    for (int room = part; room < rooms; room += Crowd::kProcesses, ++crowd.seated) {
        tables.push_back(Seat(people, games[room % games.size()].gameScene));
    }
    // Holds every part back until the last room of the whole crowd is full, as matches started
    // earlier could end before the others begin.
    people.Await("the others", [&] { return crowd.seated == rooms; }, 300);
    for (const Table& table : tables) people.PressStart(table);

    const auto hasPlayed = [](const Table& table) { return tools::Party::StageOf(*table[0]) >= Stage::Board; };
    const auto isDone = [&] {
        // The check doubles as the report: each time it is asked, this part's count of running
        // matches is published for the watcher.
        crowd.playing[part] = static_cast<int>(std::ranges::count_if(tables, IsInMatch));
        // A part leaves when the watcher has seen enough, or when all its own matches have reached
        // the board.
        return crowd.isEnough || std::ranges::all_of(tables, hasPlayed);
    };
    people.Await("the matches' ends", isDone, 600);
}

// Forks one part of the crowd. The parent notes the child's id and returns. The child never
// returns to the caller: it plays its part and exits with 0 or 1, which Watch reads.
void StartPart(const Json& settings, Crowd& crowd, int part, int rooms, std::vector<int>& started) {
    // Output still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const int id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id > 0) return started.push_back(id);
    // If the parent dies without running its destructor, the kernel kills the child, so no crowd
    // is left playing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // _exit skips static destructors and exit handlers, and the parent's objects, copied by the
    // fork, are not unwound here either. Their clean-up belongs to the parent.
    _exit(Guard("a part of the crowd", [&] { PlayPart(settings, crowd, part, rooms); }) ? 0 : 1);
}

// Each room server says as it ends how long its frames took.
std::vector<double> EndRooms(ServerProcesses& servers, int rooms) {
    for (const int room : servers.Rooms()) kill(room, SIGTERM);
    std::vector<double> percentiles;
    // Reads the master's output until it has one figure from each room, passing over other lines.
    // If the output ends too soon, value() throws.
    while (std::ssize(percentiles) < rooms) {
        const std::string line = servers.Master().ReadLine().value();
        // "within " is seven characters long, so the number starts at + 7, and stod stops at
        // whatever follows it: "within 12.5 ms" gives 12.5.
        if (const auto at = line.find("within "); at != line.npos)
            percentiles.push_back(std::stod(line.substr(at + 7)));
    }
    return percentiles;
}

// Steps back over count newlines and returns the text from the last one found, that newline
// included. A newline at the very end counts as one: for "a\nb\n" and 2 the result is "\nb\n".
// Text with fewer newlines comes back whole.
std::string LastLines(const std::string& text, int count) {
    std::size_t at = text.size();
    while (count-- > 0 && at != 0 && at != std::string::npos) at = text.rfind('\n', at - 1);
    return text.substr(at == std::string::npos ? 0 : at);
}

// A crowd of rooms, each a match of its own, on servers of their own. Its phones play in processes of their own, which
// it forks before this process has threads, and it plays while the modes are measured one room each.
class CrowdOfRooms {
public:
    // Time enough for every room's frames to be counted under the whole crowd's load.
    static constexpr auto kHeldTogether = std::chrono::seconds(10);

    explicit CrowdOfRooms(int rooms)
        : rooms(rooms),
          servers(DedicatedServerType::VANTOR, rooms),
          shared(mmap(nullptr, sizeof(Crowd), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        // Starts the shared counters at zero and the flag at false. This has to happen before the
        // first fork, as the children use them at once.
        crowd = std::construct_at(static_cast<Crowd*>(shared));
        for (int part = 0; part < Crowd::kProcesses; ++part)
            StartPart(servers.PhoneSettings(), *crowd, part, rooms, parts);
        // Started last: from here on the watcher removes ended parts from the list that the loop
        // above fills.
        watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }

    // Stops the watcher before touching the list of parts, which the two would otherwise change
    // and read at once. After Finish it has been joined already, hence the test. The list holds
    // only children not yet waited for, so no signal goes to an id that has been given to another
    // process.
    ~CrowdOfRooms() {
        watcher.request_stop();
        if (watcher.joinable()) watcher.join();
        for (const int part : parts) kill(part, SIGKILL);
        for (const int part : parts) waitpid(part, nullptr, 0);
        munmap(shared, sizeof(Crowd));
    }

    // The join returns when every part has ended or one has failed. It also makes the watcher's
    // plain fields readable here without a lock. The rooms are told to end only after that, since
    // their frame figures come as they end.
    void Finish() {
        watcher.join();
        if (failed)
            throw std::runtime_error("a part of the crowd failed; the servers' log ends:\n" +
                                     LastLines(servers.Log(), 60));
        const std::vector<double> percentiles = EndRooms(servers, rooms);
        Report("Rooms of six in a match at once", mostAtOnce, "rooms", bench::AtLeast(rooms));
        Report("Their frames' 99th percentile, in the median room", Median(percentiles), "ms");
        Report("Their frames' 99th percentile, in the worst room", std::ranges::max(percentiles), "ms", AtMost(16));
    }

private:
    void Watch(const std::stop_token& stop) {
        std::optional<std::chrono::steady_clock::time_point> allPlaying;
        while (!parts.empty() && !stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int atOnce = std::accumulate(crowd->playing.begin(), crowd->playing.end(), 0);
            mostAtOnce = std::max(mostAtOnce, atOnce);
            if (atOnce == rooms && !allPlaying) allPlaying = std::chrono::steady_clock::now();
            // Looked at every 100 ms, so the flag goes up at the first look more than ten seconds
            // after all rooms were first seen playing together.
            if (allPlaying && std::chrono::steady_clock::now() - *allPlaying > kHeldTogether) crowd->isEnough = true;
            std::erase_if(parts, [&](int part) {
                int status = 0;
                // With WNOHANG the call gives 0 while the child still runs. A child that has ended
                // is reaped by it and leaves the list, so it is not waited for again.
                const bool hasEnded = waitpid(part, &status, WNOHANG) != 0;
                if (hasEnded && status != 0) failed = true;
                return hasEnded;
            });
            if (failed) return;
        }
    }

    int rooms;
    ServerProcesses servers;
    void* shared;
    Crowd* crowd = nullptr;
    std::vector<int> parts;
    // This and the flag below are written by the watcher's thread and read by Finish after the
    // join.
    int mostAtOnce = 0;
    bool failed = false;
    std::jthread watcher;
};

}  // namespace

int main(int argc, char** argv) {
    const auto measure = [&] {
        MeasureStart();
        MeasureCreate();
        // Made after the first two measurements, so that they run without the crowd's load, and
        // before the modes', which run under it.
        CrowdOfRooms crowd(argc > 1 ? std::stoi(argv[1]) : 100);
        MeasureMatches();
        crowd.Finish();
    };
    return Guard("the benchmark", measure) ? 0 : 1;
}
