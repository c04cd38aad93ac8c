// Who listens to which path, and so who is to hear of a change.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "backend/hub.h"
#include "platform/cloud/protocol/tree.h"

namespace backend {

class Audience {
public:
    explicit Audience(Hub& hub) : hub(hub) {}

    // Throws a Failure when the session would have too many listeners, or too long paths in all.
    void Add(SessionId session, std::int64_t listener, Path path, std::string signInId);
    void Remove(SessionId session, std::int64_t listener);
    void RemoveSession(SessionId session);
    void RemoveSignIn(const std::string& signInId);
    // Those of all the listeners.
    std::set<std::string> SignIns() const;

    // Each listener gets one push with all of the changes that concern it.
    void Tell(std::span<const Change> changes);

private:
    using Key = std::pair<SessionId, std::int64_t>;

    struct Listener {
        Path path;
        std::string signInId;
    };
    using Listeners = std::map<Key, Listener>;

    Listeners::iterator Erase(Listeners::iterator listener);
    std::vector<Key> Around(const Path& path) const;

    Hub& hub;
    Listeners listeners;
    std::map<Path, std::set<Key>> byPath;
    // A sign-out ends all of a sign-in's listeners, among those of every other sign-in.
    std::map<std::string, std::set<Key>> bySignIn;
    struct Usage {
        int listeners = 0;
        std::size_t pathBytes = 0;
    };
    std::map<SessionId, Usage> usage;
};

}  // namespace backend
