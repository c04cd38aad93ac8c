// A node's part in a fleet that spans several hosts, through their shared registry. As a host it registers its
// pool's free slots, takes the placements given to it and publishes its sessions; as any node it answers players
// from the registry, places what waits, and takes out the hosts that fell silent.
#pragma once

#include <map>

#include "backend/sessions/placement_queue.h"
#include "backend/sessions/session_registry.h"

namespace backend {

class SharedSessions {
public:
    SharedSessions(Hub& hub, ProcessPool& pool, PlacementQueue& queue, const FleetOptions& options);

    void Start(PlacementRequest request, std::string alias, std::string requester, Hub::Reply reply);
    SessionPlacement Describe(const std::string& placementId, const std::string& requester);
    SessionPlacement Stop(const std::string& placementId, const std::string& requester);
    std::vector<GameSession> Sessions(const std::string& alias) { return registry.Sessions(alias); }
    std::optional<GameSession> Session(const std::string& sessionId) { return registry.Session(sessionId); }

    // Several times a second; it does its work twice a second.
    void Tick();

private:
    struct Answer {
        std::string placementId;
        double since = 0;
        Hub::Reply reply;
    };

    SharedPlacement Find(const std::string& placementId, const std::string& requester);
    void TakePlacements();
    void PublishSessions();
    void Report();
    void Look();
    void AnswerSettled();
    bool HasPool() const { return options.settings.maxProcesses > 0; }

    Hub& hub;
    ProcessPool& pool;
    PlacementQueue& queue;
    const FleetOptions& options;
    SessionRegistry& registry;
    std::string host;
    double nextWork = 0;
    std::list<Answer> answers;
    std::map<std::string, std::string> taken;      // the placements that this host's queue has, by their requester
    std::map<std::string, std::string> published;  // the sessions as they were last published, by their id
};

}  // namespace backend
