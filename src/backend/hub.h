// Where requests meet the services. It knows no socket: a server feeds it frames, and sends what Commit hands back.
//
// Everything said since the last Commit is held until the store has made those requests' changes durable. So many
// writes share one sync, and nobody hears of a change that a crash could still undo.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/limits.h"
#include "backend/store/store.h"
#include "platform/engine/clock.h"
#include "platform/engine/event.h"

namespace backend {

class SharedRates;

// Who is asking. Both are empty when nobody is signed in.
struct Identity {
    std::string userId;
    std::string signInId;  // tells one user's devices apart
};

struct Call {
    // Throws a Failure on arguments of another shape.
    template <class T>
    T Arguments() const {
        try {
            return FromJson<T>(arguments);
        } catch (const JsonError&) {
            throw Failure(ErrorCode::Invalid, "The arguments are malformed.");
        }
    }

    SessionId session = 0;
    std::string peer;  // the address it came from
    Identity caller;
    Json arguments;
};

// All on one thread.
class Hub {
public:
    // Returns the answer or throws a Failure. It makes its checks before its first change to the store.
    using Handler = std::function<Json(const Call&)>;

    // For work too slow for the hub's thread. `work` runs on another, and `finish` then answers like a handler.
    struct Job {
        std::function<void()> work;
        std::function<Json()> finish;
    };
    using SlowHandler = std::function<Job(const Call&)>;

    // For an answer that waits for something else to happen. Unless it throws, it calls `reply` once, now or later.
    using Reply = std::function<void(Json)>;
    using LateHandler = std::function<void(const Call&, Reply reply)>;

    // `rates` is where nodes that share the store count their limits together; a store of one node's needs none.
    Hub(Store& store, std::shared_ptr<const Clock> clock, Limits limits = {}, SharedRates* rates = nullptr);

    // Adds to `places` the records that a request with these arguments will look up, whoever asks, so that the store
    // can read them all at once. It may throw, and leaves the request's checks to its handler.
    using Foresight = std::function<void(const Json& arguments, std::vector<Store::Place>& places)>;

    void Handle(std::string method, Handler handler);
    void Foresee(std::string method, Foresight foresight);
    void HandleSlowly(std::string method, SlowHandler handler);
    void HandleLater(std::string method, LateHandler handler);
    // Refuses every other method from now on, as a node that serves only some of its callers.
    void ServeOnly(std::set<std::string> methods) { served = std::move(methods); }
    void Push(SessionId session, std::string topic, Json data);
    Event<SessionId> onSessionClosed;

    Store& store;
    const std::shared_ptr<const Clock> clock;
    const Limits limits;
    SharedRates* const rates;
    // Whether the limits on addresses pass over this one.
    bool IsExempt(std::string_view peer) const;
    // Who a token stands for. Throws a BadToken failure.
    std::function<Identity(const std::string& token)> identify;
    // Where `identify` looks a token up.
    std::function<Store::Place(const std::string& token)> placeOfToken;
    // Where a sign-in of that id is kept, for as long as it lasts.
    std::function<Store::Place(const std::string& signInId)> placeOfSignIn;
    // Runs `work` anywhere and then `then` on the hub's thread. Unless a server says otherwise, both run at once.
    std::function<void(std::function<void()> work, std::function<void()> then)> offload;
    // Runs `task` on the hub's thread once what has come in by now has been handled and committed, so that work of the
    // hub's own takes its turn with the requests. Unless a server says otherwise, it runs at once.
    std::function<void(std::function<void()> task)> later;

    void Open(SessionId session, std::string peer);
    // Every frame gets exactly one answer.
    void Receive(SessionId session, std::string_view frame);
    struct Frame {
        SessionId session = 0;
        std::string text;
    };
    // As one Receive after another, with the look-ups that they foresee made first, together. What rested on a commit
    // in flight that the store has heard acknowledged by then goes to `early` before the frames are handled.
    void ReceiveAll(std::span<const Frame> frames, const std::function<void(std::vector<Outgoing>)>& early = nullptr);
    void Close(SessionId session);
    // What may go out now. With `overlap`, for a caller with more requests waiting, the store's commit is only
    // started: its answers go out from the next ReceiveAll or Commit, and the next requests are handled meanwhile.
    // Those rest on it, so when it fails they fail with it.
    std::vector<Outgoing> Commit(bool overlap = false);

private:
    struct Session {
        std::string peer;
        std::size_t heldBytes = 0;
    };

    struct Held {
        Outgoing outgoing;
        std::int64_t requestId = 0;
    };

    void Dispatch(SessionId session, RequestFrame request);
    bool Takes(SessionId session) const;
    void ReadAhead(std::span<const std::pair<SessionId, RequestFrame>> requests);
    void StartJob(const SlowHandler& handler, const Call& call, std::int64_t requestId);
    void Attempt(SessionId session, std::int64_t requestId, const std::function<void()>& action);
    void Hold(SessionId session, const ServerFrame& frame);
    void Abandon(const Error& error);
    // Waits for the commit in flight, and gives what rested on it.
    std::vector<Held> Settle();
    std::vector<Outgoing> Release(std::vector<Held> done);

    std::map<std::string, Handler> handlers;
    std::map<std::string, Foresight> foresights;
    std::map<std::string, SlowHandler> slowHandlers;
    std::map<std::string, LateHandler> lateHandlers;
    std::optional<std::set<std::string>> served;
    std::unordered_map<SessionId, Session> sessions;
    std::vector<Held> held;
    std::vector<Held> committing;  // what waits for the commit in flight
    bool inFlight = false;
    std::size_t settled = 0;  // how many of `held` rest on no uncommitted change
    int jobs = 0;
};

}  // namespace backend
