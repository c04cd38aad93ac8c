/*
 * Joins the database's public calls to the connection, the cache, the queue of own writes and the
 * listeners. Get asks the server and falls back on the cache when it is out of reach, while writes
 * go into the queue and are noted by the listeners. The Receive phase reports timeouts and updates
 * listeners; the Send phase saves the cache and the queue. A changed token gives the cache a new
 * owner and clears the update left for a disconnect.
 */
#include "platform/cloud/database.h"

#include "platform/cloud/auth.h"
#include "platform/cloud/database/listeners.h"
#include "platform/cloud/protocol/messages.h"
#include "platform/engine/runtime.h"

namespace platform::cloud {
namespace {

// Runs `start` with the parsed path, unless the path is bad.
template <class Start>
Answer<Snapshot> Read(const std::string& path, Start start) {
    Answer<Snapshot> answer;
    try {
        // A bad path thus reaches the caller as a failed answer, like a server error, and not as
        // an exception.
        start(ParsePath(path), answer);
    } catch (const Failure& failure) {
        answer.Resolve(failure.AsError());
    }
    return answer;
}

}  // namespace

std::vector<Snapshot> Snapshot::Children() const {
    std::vector<Snapshot> children;
    // A number, a text or an absent node has no children, which is not an error.
    if (!value.IsObject()) return children;
    for (const auto& [childKey, child] : value.AsObject()) children.push_back({childKey, child});
    return children;
}

struct Database::Parts {
    // Turns the server's answer to a Get into a snapshot. A success is also learned by the cache.
    // Only an error that means the server is out of reach may be replaced by a cached value; a
    // refusal is passed on even when the cache knows the path.
    Result<Snapshot> Conclude(const Path& path, const Result<Json>& result) {
        if (result) {
            cache.Learn({path, *result});
        } else if (Json cached = cache.Find(path); IsOutOfReach(result.GetError()) && !cached.IsNull()) {
            // The cache holds what the server last reported, so this device's queued writes are
            // laid over it.
            return Snapshot{path.back(), writes.Overlay(path, std::move(cached))};
        }
        return Plain(path, result);
    }

    static Result<Snapshot> Plain(const Path& path, const Result<Json>& result) {
        if (!result) return result.GetError();
        return Snapshot{path.back(), *result};
    }

    // The cache first: a write must not leave the queue before the cache has it.
    void Save() {
        cache.SaveChanges();
        writes.SaveChanges();
    }

    // Again whenever there is a new connection, as the server forgets them with the old one.
    Answer<> LeaveLastWords() {
        // An empty set must still be sent while the server may hold an earlier one; otherwise
        // there is nothing to take back.
        if (lastWords.empty() && !lastWordsLeft) return Answer<>::Resolved(Done{});
        if (!connection.IsConnected()) {
            return Answer<>::Resolved(Error{ErrorCode::Unavailable, "The server is out of reach."});
        }
        // Set when sending, not on the answer, because the server may have taken the update even
        // if its answer is lost.
        lastWordsLeft = !lastWords.empty();
        Answer<> answer;
        connection.Send(method::kOnDisconnect, Json(lastWords), [answer](const Result<Json>& result) {
            if (!result) Log::Warning("What to write when this device goes was refused: {}", result.GetError().message);
            answer.Resolve(ReadResult<Done>(result));
        });
        return answer;
    }

    // Members are initialized in this order: the cache needs the connection, and the listeners
    // need all of the connection, the cache and the queue.
    Connection& connection;
    Json::Members lastWords;
    bool lastWordsLeft = false;  // the server may hold some from this device
    Cache cache{connection.Token()};
    WriteQueue writes{connection};
    Listeners listeners{connection, cache, writes};
};

Database& Database::Instance() {
    return Service<Database>();
}

Database::Database() {
    // The stored sign-in decides whose cache this is.
    Auth::Instance();
    Connection& connection = Connection::Instance();
    parts = std::make_unique<Parts>(connection);
    // Opens the connection even if nothing is ever asked, so that queued writes and listeners do
    // not depend on a call.
    connection.Want();
    connection.onTokenChanged.Subscribe(this, [this] {
        // SetToken stores the new token before it raises this event, so Token() is already the new
        // user's.
        parts->cache.SetOwner(parts->connection.Token());
        // They were the last user's.
        parts->lastWords.clear();
        parts->LeaveLastWords();
    });
    connection.onConnectedChanged.Subscribe(this, [this](bool connected) {
        if (connected) parts->LeaveLastWords();
    });
    Runtime::Current().onPause.Subscribe(this, [this] { parts->Save(); });
    Runtime::Current().onQuit.Subscribe(this, [this] { parts->Save(); });
}

// Defined here because Parts is incomplete in the header and the unique_ptr must be able to delete
// it.
Database::~Database() = default;

Answer<Snapshot> Database::Get(const std::string& path) {
    return Read(path, [&](const Path& parsed, const Answer<Snapshot>& answer) {
        const std::string asker = parts->connection.Token();
        parts->connection.Send(method::kGet, path, [=, this](const Result<Json>& result) {
            // The user may change while the request is under way. Such an answer must not enter
            // the new user's cache, nor be replaced by a value from it.
            const bool sameUser = asker == parts->connection.Token();
            answer.Resolve(sameUser ? parts->Conclude(parsed, result) : Parts::Plain(parsed, result));
        });
    });
}

Answer<bool> Database::Exists(const std::string& path) {
    // Neither stored in the cache nor answered from it: out of reach, this is an error.
    return parts->connection.Call<bool>(method::kExists, path);
}

Answer<Snapshot> Database::GetLast(const std::string& path, const std::string& child, int count) {
    return Read(path, [&](const Path& parsed, const Answer<Snapshot>& answer) {
        // The result is not learned, as it holds only some of the children and the cache would
        // take it for the whole node.
        parts->connection.Send(method::kGetLast, ToJson(LastQuery{path, child, count}),
                               [=](const Result<Json>& result) { answer.Resolve(Parts::Plain(parsed, result)); });
    });
}

Answer<> Database::Set(const std::string& path, Json value) {
    return Update({{path, std::move(value)}});
}

Answer<> Database::Update(Json::Members valuesByPath) {
    try {
        const Answer<> answer = parts->writes.Add(std::move(valuesByPath));
        // Not reached when Add throws, so a rejected update does not disturb the listeners.
        parts->listeners.NoteLocalWrite();
        // No frame may follow a pause hook.
        if (Runtime::Current().IsPaused() || Runtime::Current().HasQuit()) parts->Save();
        return answer;
    } catch (const Failure& failure) {
        return Answer<>::Resolved(failure.AsError());
    }
}

Answer<> Database::UpdateOnDisconnect(Json::Members valuesByPath) {
    // Kept even when the answer is an error for want of a connection, since the onConnectedChanged
    // handler sends it later.
    parts->lastWords = std::move(valuesByPath);
    return parts->LeaveLastWords();
}

Listener Database::OnValue(const std::string& path, const Referable* owner, Handler handler) {
    return parts->listeners.Add(Listeners::Kind::Value, path, owner, std::move(handler));
}

Listener Database::OnChildAdded(const std::string& path, const Referable* owner, Handler handler) {
    return parts->listeners.Add(Listeners::Kind::ChildAdded, path, owner, std::move(handler));
}

void Database::OnPhase(Phase phase) {
    if (phase == Phase::Receive) {
        parts->writes.ReportTimeouts();
        parts->listeners.Update();
    } else if (phase == Phase::Send) {
        // However often the cache changes in a frame, its file is written at most once here, and
        // not at all without a change.
        parts->Save();
    }
}

}  // namespace platform::cloud
