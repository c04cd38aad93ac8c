/*
 * Takes request frames, runs the handler of each, and holds what is said in reply until the store
 * has committed. Receive or ReceiveAll decodes a frame, Dispatch finds its handler, Hold encodes
 * the answer and queues it in `held`, and Commit hands the queue out. `settled` marks how much of
 * that queue rests on no uncommitted change. A Storage failure goes to Abandon, which rolls the
 * store back and turns the answers after that mark into errors. With an overlapped commit the
 * queue waits in `committing` until Settle learns how it ended.
 */
#include "backend/hub.h"

#include <algorithm>
#include <iterator>

#include "platform/net/transport/network.h"

namespace backend {
namespace {

constexpr int kMaxJobs = 64;

Json Greet(const Call& call) {
    if (call.Arguments<int>() != kProtocolVersion) {
        throw Failure(ErrorCode::Invalid, "The server runs another version of the game.");
    }
    return {};
}

// A database server's texts cannot hold it, and one such text would fail the whole commit that it shares with others.
bool HoldsNul(const Json& json) {
    const auto hasNul = [](std::string_view text) { return text.find('\0') != std::string_view::npos; };
    if (json.IsString()) return hasNul(json.AsString());
    if (json.IsArray()) return std::ranges::any_of(json.AsArray(), HoldsNul);
    if (json.IsObject()) {
        return std::ranges::any_of(json.AsObject(),
                                   [&](const auto& member) { return hasNul(member.first) || HoldsNul(member.second); });
    }
    return false;
}

}  // namespace

Hub::Hub(Store& store, std::shared_ptr<const Clock> clock, Limits limits, SharedRates* rates)
    : store(store), clock(std::move(clock)), limits(limits), rates(rates) {
    // As set here, a job's work and its finish both run inside StartJob, before Dispatch returns.
    offload = [](const auto& work, const auto& then) {
        work();
        then();
    };
    later = [](const auto& task) { task(); };
    Handle(method::kHello, Greet);
    Handle(method::kPing, [](const Call&) { return Json(); });
}

bool Hub::IsExempt(std::string_view peer) const {
    return limits.exemptLoopback && net::IsLoopback(peer);
}

void Hub::Handle(std::string method, Handler handler) {
    handlers.emplace(std::move(method), std::move(handler));
}

void Hub::Foresee(std::string method, Foresight foresight) {
    foresights.emplace(std::move(method), std::move(foresight));
}

void Hub::HandleSlowly(std::string method, SlowHandler handler) {
    slowHandlers.emplace(std::move(method), std::move(handler));
}

void Hub::HandleLater(std::string method, LateHandler handler) {
    lateHandlers.emplace(std::move(method), std::move(handler));
}

void Hub::Push(SessionId session, std::string topic, Json data) {
    Hold(session, {.topic = std::move(topic), .value = std::move(data)});
}

void Hub::Open(SessionId session, std::string peer) {
    sessions.emplace(session, Session{std::move(peer)});
}

// False for a session that is closed or never opened, and for one past its backlog, whose Close
// already waits in the queue.
bool Hub::Takes(SessionId session) const {
    const auto found = sessions.find(session);
    return found != sessions.end() && found->second.heldBytes <= kMaxBacklog;
}

void Hub::Receive(SessionId session, std::string_view frame) {
    if (!Takes(session)) return;
    // Two attempts, for the two ids: a frame that cannot be decoded has none to give and is
    // answered under 0, while a failure in Dispatch is answered under the request's own.
    Attempt(session, 0, [&] {
        RequestFrame request = DecodeRequest(frame);
        Attempt(session, request.id, [&] { Dispatch(session, std::move(request)); });
    });
}

void Hub::ReceiveAll(std::span<const Frame> frames, const std::function<void(std::vector<Outgoing>)>& early) {
    // A frame that cannot be read is left for Receive to answer in its turn.
    std::vector<std::pair<SessionId, RequestFrame>> requests;
    // One flag for each frame, while `requests` holds only the readable ones. With the second of
    // three frames unreadable, the flags are true, false, true and there are two requests.
    std::vector<bool> read;
    for (const Frame& frame : frames) {
        try {
            requests.emplace_back(frame.session, DecodeRequest(frame.text));
            read.push_back(true);
        } catch (const Failure&) {
            read.push_back(false);
        }
    }
    ReadAhead(requests);
    // A commit in flight that the server has answered meanwhile: its answers would otherwise wait for these.
    if (early && inFlight && store.CommitAnswered()) early(Release(Settle()));
    auto request = requests.begin();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const SessionId session = frames[i].session;
        if (!read[i]) {
            Receive(session, frames[i].text);
            continue;
        }
        // The iterator moves on even when the session takes nothing more, or the later frames
        // would be paired with the wrong requests. Takes is asked for each frame, since an earlier
        // one may have filled the backlog.
        auto& [_, decoded] = *request++;
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer misreads a captured structured binding
        if (Takes(session)) Attempt(session, decoded.id, [&] { Dispatch(session, std::move(decoded)); });
    }
}

// Only a help: what it cannot read now is read again when it is needed, and fails then.
void Hub::ReadAhead(std::span<const std::pair<SessionId, RequestFrame>> requests) {
    try {
        std::vector<Store::Place> places;
        for (const auto& [_, request] : requests) {
            if (placeOfToken && !request.token.empty()) places.push_back(placeOfToken(request.token));
            const auto foresight = foresights.find(request.method);
            if (foresight == foresights.end()) continue;
            // Caught for each request, so that one with bad arguments does not cost the others
            // their reading ahead.
            try {
                foresight->second(request.arguments, places);
            } catch (const std::exception&) {
                continue;  // to be answered in its turn
            }
        }
        store.ReadAhead(places);
    } catch (const Failure& failure) {
        Log::Warning("The store could not read ahead: {}", failure.AsError().message);
    }
}

void Hub::Close(SessionId session) {
    // Erased first, so that whatever is held for the session from here on is dropped, and a second
    // Close does nothing.
    if (sessions.erase(session) > 0) onSessionClosed(session);
}

// Settles the commit in flight before starting another, so there is at most one. With overlap,
// answers come out one call later: A is held and its commit starts, B is handled meanwhile, and
// the next call returns A and starts the commit of B.
std::vector<Outgoing> Hub::Commit(bool overlap) {
    std::vector<Held> done = Settle();
    try {
        if (overlap && store.StartCommit()) {
            committing = std::exchange(held, {});
            inFlight = true;
        } else {
            store.Commit();
        }
    } catch (const Failure& failure) {
        Abandon(failure.AsError());
    }
    // Empty after a commit was started, since the queue moved to `committing`. After a failure it
    // holds the errors that Abandon wrote.
    std::ranges::move(std::exchange(held, {}), std::back_inserter(done));
    settled = 0;
    return Release(std::move(done));
}

// What was held goes out: the sessions that it closes are closed, and the others hold nothing more.
std::vector<Outgoing> Hub::Release(std::vector<Held> done) {
    std::vector<Outgoing> released;
    for (Held& entry : done) {
        if (entry.outgoing.kind == Outgoing::Kind::Close) Close(entry.outgoing.session);
        released.push_back(std::move(entry.outgoing));
    }
    for (const Outgoing& outgoing : released) {
        if (const auto found = sessions.find(outgoing.session); found != sessions.end()) found->second.heldBytes = 0;
    }
    return released;
}

std::vector<Hub::Held> Hub::Settle() {
    if (!std::exchange(inFlight, false)) return {};
    try {
        store.FinishCommit();
        return std::exchange(committing, {});
    } catch (const Failure& failure) {
        // Both what waited for the commit and what was handled since are said again as failures.
        std::vector<Held> lost = std::exchange(committing, {});
        std::ranges::move(std::exchange(held, {}), std::back_inserter(lost));
        held = std::move(lost);
        // From zero, Abandon covers the whole joined queue: with answer 7 and a push in the commit
        // and answer 8 handled since, errors for 7 and 8 are returned and the push is gone.
        settled = 0;
        Abandon(failure.AsError());
        return std::exchange(held, {});
    }
}

void Hub::Dispatch(SessionId session, RequestFrame request) {
    if (served && !served->contains(request.method)) {
        throw Failure(ErrorCode::NotFound, "This server serves only the room servers of its host.");
    }
    if (HoldsNul(request.arguments)) {
        throw Failure(ErrorCode::Invalid, "A text holds the character U+0000, which the server does not take.");
    }
    // `at` throws for an unknown session, so callers ask Takes first.
    const Call call{session, sessions.at(session).peer, request.token.empty() ? Identity{} : identify(request.token),
                    std::move(request.arguments)};
    if (const auto handler = handlers.find(request.method); handler != handlers.end()) {
        // The handler runs before Hold is entered, so any pushes it makes go out ahead of its
        // answer.
        Hold(session, {.id = request.id, .value = handler->second(call)});
    } else if (const auto slow = slowHandlers.find(request.method); slow != slowHandlers.end()) {
        StartJob(slow->second, call, request.id);
    } else if (const auto late = lateHandlers.find(request.method); late != lateHandlers.end()) {
        // The callback may outlive this call, so it copies the session and the id. If the session
        // has closed by then, Hold drops the answer.
        late->second(call, [this, session, id = request.id](Json value) {
            Hold(session, {.id = id, .value = std::move(value)});
        });
    } else {
        throw Failure(ErrorCode::NotFound, "The server has no such method.");
    }
}

void Hub::StartJob(const SlowHandler& handler, const Call& call, std::int64_t requestId) {
    if (jobs >= kMaxJobs) throw Failure(ErrorCode::Throttled, "The server is busy. Please try again.");
    // May throw, so the job is counted only afterwards. It is counted before `offload`, which may
    // finish it at once.
    Job job = handler(call);
    ++jobs;
    offload(std::move(job.work), [this, session = call.session, requestId, finish = std::move(job.finish)] {
        // The place is given back before `finish` runs, whatever comes of it. No lock is taken
        // here, so `offload` must call this where the hub's other work runs.
        --jobs;
        Attempt(session, requestId, [&] { Hold(session, {.id = requestId, .value = finish()}); });
    });
}

void Hub::Attempt(SessionId session, std::int64_t requestId, const std::function<void()>& action) {
    Error error;
    try {
        return action();
    } catch (const Failure& failure) {
        error = failure.AsError();
    } catch (const std::exception& fault) {
        // The handler may have stopped halfway through its changes.
        ReportFault("a request", fault);
        error = {ErrorCode::Storage, "The server ran into a fault."};
    }
    // Only a Storage error rolls back. After any other Failure, what the handler had already
    // written stays and is committed with the rest, so a handler must refuse before it writes.
    // Abandon comes before Hold, which then queues this error behind the rewritten answers.
    if (error.code == ErrorCode::Storage) Abandon(error);
    Hold(session, {.id = requestId, .error = error});
}

void Hub::Hold(SessionId session, const ServerFrame& frame) {
    const auto found = sessions.find(session);
    if (found == sessions.end() || found->second.heldBytes > kMaxBacklog) return;

    std::string text = Encode(frame);
    found->second.heldBytes += text.size();
    // The frame that passes the limit is replaced by a Close, and the check above drops all later
    // ones, so a session gets one Close, after the frames it already had.
    if (found->second.heldBytes > kMaxBacklog) {
        held.push_back({{Outgoing::Kind::Close, session}});
    } else {
        held.push_back(
            {{frame.topic ? Outgoing::Kind::Push : Outgoing::Kind::Answer, session, std::move(text)}, frame.id});
    }
    // With no change waiting, nothing held so far can be undone. After three answers to reads
    // `settled` is 3; if a write then adds two more, a rollback touches only those two.
    if (!store.HasChanges()) settled = held.size();
}

// The uncommitted changes are lost, so nothing that was said since the first of them may stand.
void Hub::Abandon(const Error& error) {
    Log::Error("{}", error.message);
    store.RollBack();
    const auto isPush = [](const Held& entry) { return entry.outgoing.kind == Outgoing::Kind::Push; };
    // A push has no request to answer, so it is removed rather than turned into an error.
    held.erase(std::remove_if(held.begin() + settled, held.end(), isPush), held.end());
    // Ends with everything settled, so that a later rollback leaves these errors as they are.
    for (; settled < held.size(); ++settled) {
        held[settled].outgoing.frame = Encode(ServerFrame{.id = held[settled].requestId, .error = error});
    }
}

}  // namespace backend
