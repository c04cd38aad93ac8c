/*
 * Pairs waiting requests for sessions with the pool's warm processes, oldest request first. Start
 * and the pool's onWarm both lead to Assign, which offers a process the session; Activate then
 * fulfils the entry, while onEnding sends it to another process or fails it. Tick must run
 * regularly, for it answers askers whose placement is still pending, gives up late ones and
 * forgets old ones. An entry points to its process only while the session is being opened.
 */
#include "backend/sessions/placement_queue.h"

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

constexpr int kMostAttempts = 3;
constexpr std::size_t kMostEntries = 1000;

}  // namespace

PlacementQueue::PlacementQueue(Hub& hub, ProcessPool& pool, std::string publicAddress)
    : hub(hub), pool(pool), publicAddress(std::move(publicAddress)) {
    pool.onWarm.Subscribe(this, &PlacementQueue::Assign);
    pool.onEnding.Subscribe(this, &PlacementQueue::OnProcessEnding);
}

void PlacementQueue::Start(PlacementRequest request, std::string alias, std::string requester, Hub::Reply reply) {
    // Settled entries count too until Tick forgets them, after 30 seconds, and their ids stay
    // taken as long, whoever asks.
    if (entries.size() >= kMostEntries) throw Failure(ErrorCode::Throttled, "The server is busy. Please try again.");
    if (std::ranges::any_of(entries,
                            [&](const Entry& each) { return each.request.placementId == request.placementId; })) {
        throw Failure(ErrorCode::AlreadyExists, "There is such a placement already.");
    }
    entries.push_back({std::move(request), std::move(alias), std::move(requester), hub.clock->Now(), std::move(reply)});
    Assign();
}

PlacementQueue::Entry& PlacementQueue::Find(const std::string& placementId, const std::string& requester) {
    for (Entry& entry : entries) {
        if (entry.request.placementId == placementId && entry.requester == requester) return entry;
    }
    throw Failure(ErrorCode::NotFound, "There is no such placement.");
}

SessionPlacement PlacementQueue::Describe(const std::string& placementId, const std::string& requester) {
    return Find(placementId, requester).placement;
}

SessionPlacement PlacementQueue::Stop(const std::string& placementId, const std::string& requester) {
    Entry& entry = Find(placementId, requester);
    if (entry.IsPending()) Settle(entry, PlacementStatus::CANCELLED);
    return entry.placement;
}

void PlacementQueue::Assign() {
    for (Entry& entry : entries) {
        if (!entry.IsPending() || entry.candidate) continue;
        const auto warm = std::ranges::find(pool.Processes(), ProcessState::Warm, &FleetProcess::state);
        // With no warm process left, later entries would fare no better; the next onWarm takes up
        // the search again.
        if (warm == pool.Processes().end()) return;
        Offer(entry, *warm);
    }
}

void PlacementQueue::Offer(Entry& entry, FleetProcess& process) {
    entry.candidate = &process;
    ++entry.attempts;
    process.alias = entry.alias;
    process.session = {.id = "session-" + NewUserId(),
                       .creationTime = UnixMilliseconds(hub.clock->Utc()),
                       .ipAddress = publicAddress,
                       .port = process.port,
                       .data = entry.request.data,
                       .maxPlayers = entry.request.maxPlayers};
    // Leaving Warm keeps Assign, which may look for another warm process right after this, from
    // offering the same one twice.
    pool.Enter(process, ProcessState::Activating);
    hub.Push(process.link, topic::kStartSession, ToJson(SessionStart{*process.session, entry.request.privateData}));
}

void PlacementQueue::Activate(FleetProcess& process) {
    const auto entry = std::ranges::find(entries, &process, &Entry::candidate);
    if (entry == entries.end()) throw Failure(ErrorCode::NotFound, "The process has no session to activate.");
    process.session->status = SessionStatus::ACTIVE;
    pool.Enter(process, ProcessState::Active);
    // Cleared before Settle, which would otherwise end the process as unwanted.
    entry->candidate = nullptr;
    entry->placement.session = process.session;
    Settle(*entry, PlacementStatus::FULFILLED);
}

// Most likely it could not get its port, and another can.
void PlacementQueue::OnProcessEnding(const FleetProcess& process) {
    const auto entry = std::ranges::find(entries, &process, &Entry::candidate);
    if (entry == entries.end()) return;
    entry->candidate = nullptr;
    // Offer has counted this attempt already, so the third process that ends fails the placement:
    // 1 and 2 are below kMostAttempts, 3 is not.
    entry->attempts < kMostAttempts ? Assign() : Settle(*entry, PlacementStatus::FAILED);
}

void PlacementQueue::Settle(Entry& entry, PlacementStatus status) {
    entry.placement.status = status;
    entry.request.privateData.clear();
    // The candidate is cleared before Terminate, which raises onEnding: OnProcessEnding would
    // otherwise find this entry and settle it again.
    if (FleetProcess* unwanted = std::exchange(entry.candidate, nullptr)) {
        pool.Terminate(*unwanted, "nobody waits for its session any more");
    }
    Answer(entry);
}

void PlacementQueue::Answer(Entry& entry) {
    // The reply is emptied as it is called, so the asker hears once, though Tick comes here again
    // and again.
    if (entry.reply) std::exchange(entry.reply, nullptr)(ToJson(entry.placement));
}

void PlacementQueue::Tick() {
    const double now = hub.clock->Now();
    for (Entry& entry : entries) {
        if (entry.IsPending() && now - entry.since > kPlacementGivenUpAfter) Settle(entry, PlacementStatus::TIMED_OUT);
        if (now - entry.since > kPlacementAnswerWithin) Answer(entry);
    }
    std::erase_if(entries, [now](const Entry& entry) { return now - entry.since > kPlacementForgottenAfter; });
}

}  // namespace backend
