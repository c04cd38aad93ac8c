// The device's listeners. Each mirrors the server's value at its path, and reports it with the waiting writes on top.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/cloud/database.h"
#include "platform/cloud/database/cache.h"
#include "platform/cloud/database/write_queue.h"

namespace platform::cloud {

class Listeners final : public Referable {
public:
    enum class Kind { Value, ChildAdded };

    Listeners(Connection& connection, Cache& cache, WriteQueue& writes);

    Listener Add(Kind kind, const std::string& path, const Referable* owner, Database::Handler handler);
    // Has them look again at the next update.
    void NoteLocalWrite();
    void Update();

private:
    enum class State { Unsent, Asked, Live, Refused };

    struct Entry {
        Kind kind;
        Lifetime owner;
        Database::Handler handler;
        double addedAt = 0;
        Path path;
        State state = State::Unsent;
        std::int64_t id = 0;  // new for each attempt, so that late news of an earlier one finds nobody
        std::optional<Json> mirror;
        std::optional<Json> reported;
        std::optional<Error> unreportedError;
        bool stale = false;
    };

    std::shared_ptr<Entry> Find(std::int64_t id) const;
    void Ask(Entry& entry);
    void Release(Entry& entry);
    void OnFirstValue(std::int64_t id, const Result<Json>& result);
    void OnPush(const std::string& topic, const Json& data);
    void OnWriteSettled(const std::vector<Change>& changes, bool made);
    void OnConnectedChanged();
    void OnUserChanged();
    void FallBackOnCache(Entry& entry);
    void Report(Entry& entry);
    static void Deliver(const Entry& entry, const Result<Snapshot>& report);

    Connection& connection;
    Cache& cache;
    WriteQueue& writes;
    std::vector<std::shared_ptr<Entry>> entries;
    std::int64_t lastId = 0;
};

}  // namespace platform::cloud
