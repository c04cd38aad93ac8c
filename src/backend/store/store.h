// All that the services need of a database: JSON texts by collection and key, and a log of events.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/prelude.h"

namespace backend {

// Changes are seen by later reads at once, and are durable from Commit. Any call may throw a Storage failure, after
// which the caller rolls back.
class Store {
public:
    using Visit = std::function<void(std::string_view key, std::string_view json)>;

    virtual ~Store() = default;

    using Place = std::pair<std::string, std::string>;  // a record's collection and key

    virtual std::optional<std::string> Get(std::string_view collection, std::string_view key) = 0;
    // Says which records the next Gets will ask for. A store on a server reads them all in one round trip and answers
    // those Gets from what it read, until the next Commit or RollBack; a store whose reads are cheap does nothing.
    virtual void ReadAhead(std::span<const Place> /*places*/) {}
    // The same for the collections that the next ForEach calls will list.
    virtual void ListAhead(std::span<const std::string> /*collections*/) {}
    // A record with a rank is in its collection's index.
    virtual void Put(std::string_view collection, std::string_view key, std::string_view json,
                     std::optional<std::int64_t> rank) = 0;
    virtual void Remove(std::string_view collection, std::string_view key) = 0;

    // In the order of their keys. `visit` must not use the store.
    virtual void ForEach(std::string_view collection, const Visit& visit) = 0;
    // From the highest rank down, and within a rank from the last key.
    virtual void ForEachHighest(std::string_view collection, int count, const Visit& visit) = 0;
    virtual std::vector<std::string> CollectionsStartingWith(std::string_view prefix) = 0;

    virtual void AppendEvent(const AnalyticsEvent& event, std::string_view userId, std::int64_t receivedAt) = 0;

    virtual bool HasChanges() const = 0;
    virtual void Commit() = 0;
    virtual void RollBack() = 0;

    // A commit in two halves, for a caller with more to do while a store on a server makes it durable: StartCommit
    // sends the changes on their way, and the next transaction may begin at once, reading them as made. FinishCommit
    // waits for the one in flight, if any, and throws a Storage failure when it did not hold; what was changed since
    // may rest on it, so the caller then rolls back. Returns whether the commit is in flight: a store whose commits
    // cost no round trip commits at once.
    virtual bool StartCommit() {
        Commit();
        return false;
    }
    virtual void FinishCommit() {}
    // Whether the server has answered the commit in flight, if any, without waiting: FinishCommit then waits no more.
    virtual bool CommitAnswered() { return true; }

    // Several nodes may share a store. What one announces reaches every other when it commits, in the order of the
    // commits; a store that only one node can use keeps none of it.
    virtual bool IsShared() const { return false; }
    virtual void Announce(std::string_view /*news*/) {}
    // What the other nodes have announced since the last call, oldest first.
    virtual std::vector<std::string> News() { return {}; }
    // Calls `wake`, from a thread of its own, whenever there may be news, until it is told another or none.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a store that watches keeps it.
    virtual void WatchNews(std::function<void()> /*wake*/) {}
};

// A collection whose records are all one described type.
template <class T>
class Table {
public:
    Table(Store& store, std::string collection) : store(store), collection(std::move(collection)) {}

    std::optional<T> Get(std::string_view key) const {
        const std::optional<std::string> json = store.Get(collection, key);
        return json ? std::optional(ParseJson<T>(*json)) : std::nullopt;
    }
    void Put(std::string_view key, const T& record) { store.Put(collection, key, ToJson(record).Dump(), std::nullopt); }
    void Remove(std::string_view key) { store.Remove(collection, key); }
    Store::Place PlaceOf(std::string_view key) const { return {collection, std::string(key)}; }

private:
    Store& store;
    std::string collection;
};

}  // namespace backend
