// The realtime database: reads, atomic updates and listeners, under the access rules and the limits.
//
// Each record counts against its holder: whoever made it, a signed-in user or a guest's address, or the owner when the
// server made it. What each holds is kept beside the records, so that a limit costs one look-up and a deletion costs
// what that user holds.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/database/audience.h"
#include "backend/database/rules.h"
#include "backend/hub.h"
#include "backend/rate_limiter.h"

namespace backend {

class DatabaseService final : public Referable {
public:
    // Throws a Storage failure when the store cannot be read.
    explicit DatabaseService(Hub& hub);

    // The server's own access, which asks nobody's leave. The paths must still be ones that a rule knows.
    Json Read(PathView path) const { return Read(Place(path)); }
    void Write(std::vector<Change> changes) { Update(std::move(changes), std::nullopt); }

    // What the user made, and what others made in their nodes.
    void EraseRecordsOf(const std::string& userId);
    // Says that the next reads will be those of EraseRecordsOf, for a store that makes them together.
    void ListAheadRecordsOf(const std::string& userId) const;
    // Its listeners, and what its connections left to be written when they end.
    void EndListenersOf(const std::string& signInId);
    // Ends those of the sign-ins that another node on the same store has ended. Called often, it looks up a few of
    // them at each call, and starts on all of them again every few seconds.
    void EndLapsedSignIns();
    // Tells this node's listeners of the changes that other nodes on the same store have committed.
    void HearNews();

private:
    // With no writer, it is the server that writes.
    struct Writer {
        std::string_view userId;  // empty for a guest
        std::string_view peer;
    };

    struct Edit {
        Place place;
        std::span<const Change> changes;
        std::optional<std::string> json;  // none removes the record
        std::optional<std::int64_t> rank;
        std::string holder;  // empty when it counts against nobody
        bool isNew = false;
        std::int64_t bytes = 0;  // what it adds to its holder's, or takes away when negative
        bool asks = false;       // a friend request that waits for an answer, which it did not before
    };

    struct Usage {
        std::int64_t records = 0;
        std::int64_t bytes = 0;
    };

    // An update that a connection leaves to be made when it ends, in the name of whoever left it.
    struct LastWords {
        Identity caller;
        std::string peer;
        Json valuesByPath;  // its time stamps are those of the end
        std::int64_t endedAt = 0;
    };

    Json OnGet(const Call& call);
    Json OnExists(const Call& call);
    Json OnGetLast(const Call& call) const;
    Json OnUpdate(const Call& call);
    Json OnListen(const Call& call);
    Json OnDisconnectUpdate(const Call& call);
    void SayLastWords(SessionId session);
    void SayNextLastWords();
    void CheckSomeSignIns();
    static std::vector<Path> NodesOf(const std::string& userId);
    bool IsSignedIn(const Identity& caller) const;
    void TakeWrite(const Call& call);

    Json Read(const Place& place) const;
    Json ReadAs(const Identity& caller, PathView path) const;
    Json ReadRecord(const Place& place) const;
    // A room is found by its code, which is not to be guessed.
    void CountLookUp(const Place& place, const Call& call);

    void Update(std::vector<Change> changes, const std::optional<Writer>& writer);
    // The edits of an update, checked against the rules and the limits. They point into `changes`.
    std::vector<Edit> Plan(const std::vector<Change>& changes, const std::optional<Writer>& writer) const;
    void ReadAhead(std::span<const std::pair<Place, std::span<const Change>>> records,
                   const std::optional<Writer>& writer) const;
    std::vector<Change> SpellOutClears(std::vector<Change> changes, const std::optional<Writer>& writer) const;
    std::optional<Edit> Prepare(const Place& place, std::span<const Change> changes,
                                const std::optional<Writer>& writer) const;
    void CheckRoom(const std::vector<Edit>& edits, const Writer& writer) const;
    void CheckRequests(const std::vector<Edit>& edits, const Writer& writer) const;
    void Record(const std::vector<Edit>& edits);

    std::string CreatorOf(const Place& place) const;
    Usage UsageOf(const std::string& holder) const;
    void IndexOldRecords();

    Hub& hub;
    Store& store = hub.store;
    Audience audience{hub};
    std::map<SessionId, LastWords> lastWords;
    std::deque<LastWords> unsaid;        // of connections that have ended
    std::vector<std::string> unchecked;  // the sign-ins that are still to be checked this time
    double nextCheck = 0;
    RateLimiter writesByUser{
        hub, "db.writesByUser", hub.limits.writesPerUser,
        fmt::format("Too many writes: one user may make {:g} a second.", hub.limits.writesPerUser.perSecond)};
    RateLimiter writesByAddress{
        hub, "db.writesByAddress", hub.limits.writesPerAddress,
        fmt::format("Too many writes: one address may make {:g} a second.", hub.limits.writesPerAddress.perSecond)};
    RateLimiter lookUpsByAddress{hub, "db.lookUpsByAddress", hub.limits.roomLookUpsPerAddress,
                                 fmt::format("Too many rooms looked up: one address may look up {:g} a second.",
                                             hub.limits.roomLookUpsPerAddress.perSecond)};
};

}  // namespace backend
