/*
 * Joins the registry that the hosts share to this node's own placement queue and process pool. A
 * placement asked for here is added to the registry, and its reply is kept until the registry
 * shows an outcome or the wait is up. Tick drives the rest: a node with a pool reports its load,
 * feeds the placements given to it into its queue, copies their outcomes back and publishes its
 * sessions. With or without a pool, the node then does the fleet's chores and sends the replies
 * that are due. A registry failure that reaches Tick is logged and ends that pass, while one in
 * Start, Describe or Stop goes to the caller.
 */
#include "backend/sessions/shared_sessions.h"

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

// In seconds.
constexpr double kWorkInterval = 0.5;

}  // namespace

// The registry is dereferenced here, so this needs options.registry to be set. The options and the
// registry are held by reference and must outlive this object.
SharedSessions::SharedSessions(Hub& hub, ProcessPool& pool, PlacementQueue& queue, const FleetOptions& options)
    : hub(hub),
      pool(pool),
      queue(queue),
      options(options),
      registry(*options.registry),
      host(options.settings.host.empty() ? "host-" + NewUserId() : options.settings.host) {
    if (HasPool()) Log::Info("The fleet's processes of this node are registered as host \"{}\"", host);
}

void SharedSessions::Start(PlacementRequest request, std::string alias, std::string requester, Hub::Reply reply) {
    // Copied first, because the request is moved away in the next statement and its id is still
    // needed after that.
    const std::string placementId = request.placementId;
    registry.Add({.id = placementId,
                  .requester = std::move(requester),
                  .alias = std::move(alias),
                  .request = std::move(request)});
    // The result can be ignored: a placement that finds no host stays in the registry, and Look
    // offers it again.
    registry.Place(placementId);
    answers.push_back({placementId, hub.clock->Now(), std::move(reply)});
}

SharedPlacement SharedSessions::Find(const std::string& placementId, const std::string& requester) {
    auto found = registry.Find(placementId);
    // Someone else's placement gives the same failure as an unknown one, so the answer does not
    // reveal that the id exists.
    if (!found || found->requester != requester) throw Failure(ErrorCode::NotFound, "There is no such placement.");
    return std::move(*found);
}

SessionPlacement SharedSessions::Describe(const std::string& placementId, const std::string& requester) {
    return Find(placementId, requester).placement;
}

SessionPlacement SharedSessions::Stop(const std::string& placementId, const std::string& requester) {
    // Called only for its check, which throws before anything is changed for the wrong requester.
    Find(placementId, requester);
    // A placement that already has an outcome keeps it, so the second look-up returns the one that
    // stands, which need not be CANCELLED.
    registry.Settle(placementId, {.status = PlacementStatus::CANCELLED});
    return Find(placementId, requester).placement;
}

void SharedSessions::Tick() {
    const double now = hub.clock->Now();
    if (now < nextWork) return;
    // Set before the work, so a pass that fails is tried again after the interval and not at the
    // very next call.
    nextWork = now + kWorkInterval;
    try {
        // A session that has just opened is counted by the report before its placement is settled, never after.
        if (HasPool()) {
            Report();
            TakePlacements();
            PublishSessions();
        }
        Look();
        AnswerSettled();
    } catch (const Failure& failure) {
        Log::Warning("The fleet's registry: {}", failure.what());
    }
}

// What the registry gave this host goes into its own queue, which settles it as it would the request of a phone.
void SharedSessions::TakePlacements() {
    std::map<std::string, SharedPlacement> mine;
    for (SharedPlacement& each : registry.Waiting(host)) mine.emplace(each.id, std::move(each));
    // Phones ask other nodes, so the first placement for this host is what wakes its pool.
    if (!mine.empty()) pool.KeepWarm();
    for (auto& [id, placement] : mine) {
        // A placement is listed as waiting at every pass until it is settled, so those already in
        // the queue are skipped.
        if (taken.contains(id)) continue;
        try {
            // The reply does nothing, since the node that was asked answers from the registry. The
            // id is noted in `taken` only once the queue accepts it, so a refused placement is
            // tried again at the next pass.
            queue.Start(placement.request, placement.alias, placement.requester, [](const Json&) {});
            taken.emplace(id, placement.requester);
        } catch (const Failure& failure) {
            Log::Warning("The host cannot take the placement {}: {}", id, failure.what());
        }
    }
    std::erase_if(taken, [&](const auto& entry) {
        const auto& [id, requester] = entry;
        try {
            const SessionPlacement outcome = queue.Describe(id, requester);
            if (outcome.status != PlacementStatus::PENDING) {
                registry.Settle(id, outcome);
                return true;
            }
            // Stopped, timed out or given to another host meanwhile.
            if (mine.contains(id)) return false;
            queue.Stop(id, requester);
            return true;
        } catch (const Failure&) {
            return true;
        }
    });
}

void SharedSessions::PublishSessions() {
    std::map<std::string, std::string> running;
    for (const FleetProcess& each : pool.Processes()) {
        if (each.state != ProcessState::Active || !each.session) continue;
        // The dumped text serves as the fingerprint of a session: the registry is called only when
        // it differs from the last one published.
        std::string json = ToJson(*each.session).Dump();
        const auto last = published.find(each.session->id);
        if (last == published.end() || last->second != json) registry.Publish(*each.session, each.alias, host);
        running.emplace(each.session->id, std::move(json));
    }
    for (const auto& [id, json] : published) {
        if (!running.contains(id)) registry.Withdraw(id);
    }
    // Replaced only after every call went through. A failure above leaves the old record, so the
    // next pass finds the same differences and repeats the calls.
    published = std::move(running);
}

void SharedSessions::Report() {
    const auto load =
        static_cast<int>(std::ranges::count(pool.Processes(), ProcessState::Active, &FleetProcess::state));
    // Only active processes take a slot, so warm ones count as free: with maxProcesses 5 and 2
    // active, 3 slots are reported.
    const bool registeredAnew = registry.Report({.host = host,
                                                 .address = options.settings.publicAddress,
                                                 .freeSlots = std::max(options.settings.maxProcesses - load, 0),
                                                 .load = load});
    // Emptying the record makes PublishSessions, which runs later in the same pass, send every
    // active session again.
    if (registeredAnew) published.clear();
}

// Whichever node looks first does the fleet's chores.
void SharedSessions::Look() {
    for (const std::string& gone : registry.TakeOutSilentHosts()) {
        Log::Warning("The host \"{}\" stopped reporting; its waiting placements go to others", gone);
    }
    registry.Expire(kPlacementGivenUpAfter, kPlacementForgottenAfter);
    // Comes after the silent hosts are taken out, so that the placements they held can be offered
    // again in this same pass.
    for (const SharedPlacement& each : registry.Waiting(std::nullopt)) registry.Place(each.id);
}

void SharedSessions::AnswerSettled() {
    const double now = hub.clock->Now();
    std::erase_if(answers, [&](Answer& answer) {
        const auto found = registry.Find(answer.placementId);
        // A reply is held only while its placement is pending and recent. After
        // kPlacementAnswerWithin it goes out with the status still PENDING, and a placement the
        // registry no longer knows is answered as FAILED.
        if (found && found->placement.status == PlacementStatus::PENDING &&
            now - answer.since <= kPlacementAnswerWithin) {
            return false;
        }
        answer.reply(ToJson(found ? found->placement : SessionPlacement{.status = PlacementStatus::FAILED}));
        return true;
    });
}

}  // namespace backend
