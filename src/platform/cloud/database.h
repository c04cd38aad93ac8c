// The realtime database: one JSON tree, addressed by paths such as "scores/scores_global/<user id>". This device's
// operations apply in order and it sees its own writes. Its cache and its unsent writes survive a restart.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/tree.h"

namespace platform::cloud {

// A node as it was at one moment.
struct Snapshot {
    bool Exists() const { return !value.IsNull(); }
    // Those of a query come in its order.
    std::vector<Snapshot> Children() const;
    // Throws a JsonError on a value of another shape.
    template <class T>
    T As() const {
        return FromJson<T>(value, key);
    }

    std::string key;  // the last step of its path
    Json value;       // null when the node is absent
};

// A handle. Dropping it leaves the listener in place for as long as its owner lives.
class Listener {
public:
    Listener() = default;
    explicit Listener(std::weak_ptr<Lifetime> owner) : owner(std::move(owner)) {}

    // Nothing is delivered afterwards.
    void Remove() const {
        if (const auto life = owner.lock()) life->reset();
    }

private:
    std::weak_ptr<Lifetime> owner;
};

class Database final : public System {
public:
    using Handler = std::function<void(const Result<Snapshot>&)>;

    static Database& Instance();

    Database();
    ~Database() override;

    // An absent node is a success whose snapshot does not exist. With the server out of reach, the answer is the value
    // that this user last saw there, or else an error: absence is never guessed.
    Answer<Snapshot> Get(const std::string& path);
    // All that another user may learn of a player's record.
    Answer<bool> Exists(const std::string& path);
    // The `count` children with the greatest member `child`, in ascending order and ties by key.
    Answer<Snapshot> GetLast(const std::string& path, const std::string& child, int count);

    // Success means that the write is on the server's disk. A Timeout is not a refusal: the write stays queued, and is
    // made in its author's name when the server is back. ServerTimestamp() may stand anywhere in a value.
    Answer<> Set(const std::string& path, Json value);
    Answer<> Remove(const std::string& path) { return Set(path, nullptr); }
    // Writes each value at its full path, all or none. Null removes. No path may lie within another.
    Answer<> Update(Json::Members valuesByPath);

    // Has the server make this update when the connection ends, however it ends: the way to tell others that this
    // device is gone when it cannot say so itself. It is made in the name of the user who is signed in now. Each call
    // replaces the last, and an empty one takes it back, as does another sign-in or a sign-out. It is left again after
    // every reconnect. Out of reach, the answer is an Unavailable error, and it is left once the connection is back.
    Answer<> UpdateOnDisconnect(Json::Members valuesByPath);

    // Reports the value once it is known and after every change at, above or below the path. A listener that is
    // refused reports the error, and tries again when the user or the connection changes.
    Listener OnValue(const std::string& path, const Referable* owner, Handler handler);
    // Reports each existing child, then each new one.
    Listener OnChildAdded(const std::string& path, const Referable* owner, Handler handler);

    void OnPhase(Phase phase) override;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace platform::cloud
