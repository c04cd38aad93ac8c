/*
 * Keeps enough spare server processes running and follows each through its states, from Starting
 * over Warm, Activating and Active to Ending. Processes report through the hub with their token,
 * by which Owner finds them. Changes of state go through Enter, which tells subscribers of warm
 * and ending processes. Tick watches over time limits and health, drops processes that have exited
 * and launches new ones, so it must be called regularly.
 */
#include "backend/sessions/process_pool.h"

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

using enum ProcessState;

// In seconds.
constexpr double kStartLimit = 30;
// Shorter than the 15 seconds a placement may wait, so if one process hangs there can be time to
// try another.
constexpr double kActivationLimit = 10;
constexpr double kEndLimit = 5;
constexpr double kHealthInterval = 10;
constexpr double kSlowestLaunch = 30;

constexpr int kMostMissedChecks = 3;

// Those still starting count, or Replenish would launch more on every Tick until the first got
// ready.
bool IsSpare(const FleetProcess& process) {
    return process.state == Starting || process.state == Warm;
}

}  // namespace

ProcessPool::ProcessPool(Hub& hub, const FleetOptions& options) : hub(hub), options(options) {
    hub.Handle(method::kProcessReady, std::bind_front(&ProcessPool::OnReady, this));
    hub.Handle(method::kReportHealth, std::bind_front(&ProcessPool::OnHealthy, this));
    hub.Handle(method::kProcessEnding, [this](const Call& call) {
        Enter(Owner(call.Arguments<ProcessReport>().token), Ending);
        return Json();
    });
    hub.Handle(method::kAcceptPlayerSession, std::bind_front(&ProcessPool::OnAcceptPlayerSession, this));
    hub.Handle(method::kRemovePlayerSession, std::bind_front(&ProcessPool::OnRemovePlayerSession, this));
    hub.onSessionClosed.Subscribe(this, &ProcessPool::OnLinkClosed);
}

ProcessPool::~ProcessPool() {
    // A match plays on to its end board without the back-end.
    for (const FleetProcess& each : processes) {
        // Those already Ending are killed even with a session, as no Tick will come to enforce
        // kEndLimit.
        if (!each.session || each.state == Ending) each.process->Kill();
    }
}

FleetProcess& ProcessPool::Owner(const std::string& token) {
    const auto found = std::ranges::find(processes, Sha256(token), &FleetProcess::tokenDigest);
    if (found == processes.end()) throw Failure(ErrorCode::Denied, "That is no process of the fleet.");
    return *found;
}

void ProcessPool::Enter(FleetProcess& process, ProcessState state) {
    // Ending is final, so onEnding is raised once for a process, however many causes for its end
    // come together.
    if (process.state == Ending) return;
    if (process.state == Starting && state == Ending) BackOff();
    process.state = state;
    process.stateSince = Now();
    // A subscriber may give the process a session at once and move it on to Activating. So the
    // lines below test `state`, not process.state.
    if (state == Warm) onWarm();
    if (state != Ending) return;
    if (process.session) process.session->status = SessionStatus::TERMINATING;
    onEnding(process);
}

void ProcessPool::Terminate(FleetProcess& process, std::string_view reason) {
    if (process.state == Ending) return;
    Log::Warning("Ending the fleet's process {}: {}", process.process->Id(), reason);
    hub.Push(process.link, topic::kTerminate, {});
    Enter(process, Ending);
}

Json ProcessPool::OnReady(const Call& call) {
    const auto report = call.Arguments<ProcessReport>();
    FleetProcess& process = Owner(report.token);
    // Set before the state is looked at, so a process that reports again over a new connection is
    // reached there, even in the middle of a session.
    process.link = call.session;
    if (process.state != Starting) return {};
    // The process has no port recorded yet, so it does not count itself. Ending ones do count,
    // until they have exited and left the list.
    if (report.port == 0 || std::ranges::count(processes, report.port, &FleetProcess::port) > 0) {
        Terminate(process, "another has its port");
        throw Failure(ErrorCode::AlreadyExists, "Another process of the fleet has that port.");
    }
    process.port = report.port;
    process.logPaths = report.logPaths;
    process.checkedAt = Now();
    launchDelay = 0;
    // Comes last, because onWarm can hand the process out immediately, and its session then takes
    // over the port.
    Enter(process, Warm);
    return {};
}

Json ProcessPool::OnHealthy(const Call& call) {
    const auto report = call.Arguments<ProcessReport>();
    FleetProcess& process = Owner(report.token);
    // One report makes up for all the checks missed so far.
    process.missedChecks = 0;
    if (process.session) process.session->playerCount = report.playerCount;
    return {};
}

std::pair<FleetProcess&, std::vector<PlayerSession>::iterator> ProcessPool::PlayerSessionOf(const Call& call) {
    const auto report = call.Arguments<PlayerSessionReport>();
    FleetProcess& process = Owner(report.token);
    const auto found = std::ranges::find(process.playerSessions, report.playerSessionId, &PlayerSession::id);
    if (found == process.playerSessions.end()) {
        throw Failure(ErrorCode::NotFound, "The game session has no such player session.");
    }
    return {process, found};
}

Json ProcessPool::OnAcceptPlayerSession(const Call& call) {
    PlayerSession& player = *PlayerSessionOf(call).second;
    if (player.status == PlayerSessionStatus::ACTIVE) {
        throw Failure(ErrorCode::AlreadyExists, "The player session was accepted already.");
    }
    player.status = PlayerSessionStatus::ACTIVE;
    return ToJson(player);
}

Json ProcessPool::OnRemovePlayerSession(const Call& call) {
    const auto [process, found] = PlayerSessionOf(call);
    process.playerSessions.erase(found);
    return {};
}

// One with players has until its health checks run out to come back.
void ProcessPool::OnLinkClosed(SessionId link) {
    for (FleetProcess& each : processes) {
        if (each.link == link && (each.state == Warm || each.state == Activating)) Terminate(each, "it hung up");
    }
}

void ProcessPool::Tick() {
    for (FleetProcess& each : processes) Watch(each);
    // Watch has moved exited processes to Ending, so subscribers have heard of the end before the
    // process is dropped. Dropping comes before Replenish, to make room under maxProcesses.
    std::erase_if(processes,
                  [](const FleetProcess& each) { return each.state == Ending && each.process->HasExited(); });
    Replenish();
}

void ProcessPool::Watch(FleetProcess& process) {
    if (process.process->HasExited()) return Enter(process, Ending);
    const double age = Now() - process.stateSince;
    if (process.state == Warm || process.state == Active)
        CheckHealth(process);
    else if (process.state == Starting && age > kStartLimit)
        Terminate(process, "it never got ready");
    else if (process.state == Activating && age > kActivationLimit)
        Terminate(process, "it never opened its session");
    else if (process.state == Ending && age > kEndLimit)
        process.process->Kill();
}

void ProcessPool::CheckHealth(FleetProcess& process) {
    if (Now() - process.checkedAt < kHealthInterval) return;
    // Compares before it counts. Without answers, checks go out after 10, 20 and 30 seconds, and
    // at 40 the count is 3 and the process is ended.
    if (process.missedChecks++ == kMostMissedChecks) return Terminate(process, "it fails its health checks");
    process.checkedAt = Now();
    hub.Push(process.link, topic::kHealthCheck, {});
}

void ProcessPool::Replenish() {
    // A failed Launch ends the loop through BackOff, which moves launchAt into the future. With 3
    // busy processes, maxProcesses 4 and warmProcesses 2, one is launched and the limit stops the
    // second.
    while (isWanted && Now() >= launchAt && std::ssize(processes) < options.settings.maxProcesses &&
           std::ranges::count_if(processes, IsSpare) < options.settings.warmProcesses) {
        Launch();
    }
}

void ProcessPool::Launch() {
    const std::string token = NewToken();
    try {
        // The token proves to the fleet that a report comes from its process, so it stays out of the command line.
        processes.push_back({.process = options.launcher->Start(options.settings.program, options.arguments,
                                                                {kProcessTokenFlag, token}),
                             .tokenDigest = Sha256(token),
                             .stateSince = Now()});
    } catch (const std::exception& error) {
        Log::Error("The fleet cannot start a process: {}", error.what());
        BackOff();
    }
}

// A program that cannot start must not be tried without a pause.
void ProcessPool::BackOff() {
    // From 0, where OnReady resets it, the delay goes 0.5, 1, 2, 4, 8, 16 and then stays at 30.
    launchDelay = std::clamp(2 * launchDelay, 0.5, kSlowestLaunch);
    launchAt = Now() + launchDelay;
}

}  // namespace backend
