// Requests for new sessions, which take the pool's warm processes in the order of their coming.
#pragma once

#include "backend/sessions/process_pool.h"

namespace backend {

// In seconds from a placement's request: when the asker hears of it as it is, when it is given up, and when it is
// forgotten.
inline constexpr double kPlacementAnswerWithin = 1;
inline constexpr double kPlacementGivenUpAfter = 15;
inline constexpr double kPlacementForgottenAfter = 30;

class PlacementQueue : public Referable {
public:
    PlacementQueue(Hub& hub, ProcessPool& pool, std::string publicAddress);

    // `reply` gets the placement as soon as it is settled, or after a second as it then is.
    void Start(PlacementRequest request, std::string alias, std::string requester, Hub::Reply reply);
    // Only the address that asked for a placement knows of it.
    SessionPlacement Describe(const std::string& placementId, const std::string& requester);
    SessionPlacement Stop(const std::string& placementId, const std::string& requester);

    // The process's port listens.
    void Activate(FleetProcess& process);
    void Tick();

private:
    struct Entry {
        bool IsPending() const { return placement.status == PlacementStatus::PENDING; }

        PlacementRequest request;
        std::string alias;
        std::string requester;
        double since = 0;
        Hub::Reply reply;  // until it is answered
        SessionPlacement placement;
        FleetProcess* candidate = nullptr;  // the one that is opening its session
        int attempts = 0;
    };

    Entry& Find(const std::string& placementId, const std::string& requester);
    void Assign();
    void Offer(Entry& entry, FleetProcess& process);
    void OnProcessEnding(const FleetProcess& process);
    void Settle(Entry& entry, PlacementStatus status);
    static void Answer(Entry& entry);

    Hub& hub;
    ProcessPool& pool;
    std::string publicAddress;
    std::list<Entry> entries;
};

}  // namespace backend
