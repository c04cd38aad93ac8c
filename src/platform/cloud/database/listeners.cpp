/*
 * Keeps one entry per listener and drives it from Update, which drops entries whose owner is gone,
 * asks the server for those still unsent, falls back on the cache and reports what has gone stale.
 * Answers and pushes from the connection refresh an entry's mirror, and the cache learns each such
 * value. Report lays the waiting writes over the mirror and calls the handler only when the result
 * differs from the last one. Losing the connection or changing the user sends entries back to
 * Unsent, from where the next Update asks again.
 */
#include "platform/cloud/database/listeners.h"

#include <algorithm>

#include "platform/cloud/protocol/messages.h"
#include "platform/engine/time.h"

namespace platform::cloud {
namespace {

// How long a new listener waits for the server before it makes do with the cache.
constexpr double kCachePatience = 2;

}  // namespace

Listeners::Listeners(Connection& connection, Cache& cache, WriteQueue& writes)
    : connection(connection), cache(cache), writes(writes) {
    connection.onPush.Subscribe(this, &Listeners::OnPush);
    connection.onConnectedChanged.Subscribe(this, &Listeners::OnConnectedChanged);
    connection.onTokenChanged.Subscribe(this, &Listeners::OnUserChanged);
    writes.onSettled.Subscribe(this, &Listeners::OnWriteSettled);
}

Listener Listeners::Add(Kind kind, const std::string& path, const Referable* owner, Database::Handler handler) {
    const auto entry = std::make_shared<Entry>(kind, owner->Life(), std::move(handler), Time::Real());
    try {
        entry->path = ParsePath(path);
        Ask(*entry);
    } catch (const Failure& failure) {
        // Kept for the next Update, so that the handler never runs before the caller holds its
        // Listener.
        entry->unreportedError = failure.AsError();
    }
    entries.push_back(entry);
    // The handle points at the owner field but shares ownership of the whole entry, so it stays
    // valid after Update has dropped the entry.
    return Listener(std::shared_ptr<Lifetime>(entry, &entry->owner));
}

void Listeners::NoteLocalWrite() {
    for (const auto& entry : entries) entry->stale = true;
}

void Listeners::Update() {
    std::erase_if(entries, [this](const auto& entry) {
        if (entry->owner.expired()) Release(*entry);
        return entry->owner.expired();
    });
    // By index: a handler may add listeners.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        // The reference is to the entry on the heap, so it survives a growing vector. Listeners
        // added by a handler lie beyond the count and wait for the next update.
        Entry& entry = *entries[i];
        if (const auto error = std::exchange(entry.unreportedError, std::nullopt)) Deliver(entry, *error);
        Ask(entry);
        FallBackOnCache(entry);
        if (entry.stale) Report(entry);
    }
}

std::shared_ptr<Listeners::Entry> Listeners::Find(std::int64_t id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : *found;
}

// Does nothing unless the entry is Unsent, so Update can call it every time. The callback carries
// the id, not the entry: if 5 is released and asked again as 6, a late answer to 5 finds nobody.
void Listeners::Ask(Entry& entry) {
    if (entry.state != State::Unsent || entry.path.empty() || !connection.IsConnected()) return;
    entry.state = State::Asked;
    entry.id = ++lastId;
    connection.Send(method::kListen, ToJson(Listen{entry.id, JoinPath(entry.path)}),
                    [this, id = entry.id](const Result<Json>& result) { OnFirstValue(id, result); });
}

// Refused entries return to Unsent too, and so get another try after a reconnect or a change of
// user. The mirror stays, which lets a listener keep its last value while offline.
void Listeners::Release(Entry& entry) {
    const bool onServer = entry.state == State::Asked || entry.state == State::Live;
    if (onServer && connection.IsConnected()) connection.Send(method::kUnlisten, entry.id, nullptr, {.token = ""});
    entry.state = State::Unsent;
    entry.id = 0;
}

void Listeners::OnFirstValue(std::int64_t id, const Result<Json>& result) {
    const auto entry = Find(id);
    if (!entry) return;
    if (result) {
        entry->state = State::Live;
        entry->mirror = *result;
        cache.Learn({entry->path, *result});
        Report(*entry);
    } else if (IsOutOfReach(result.GetError()) || result.Is(ErrorCode::Storage)) {
        Release(*entry);
    } else {
        entry->state = State::Refused;
        entry->mirror.reset();
        Deliver(*entry, result.GetError());
    }
}

void Listeners::OnPush(const std::string& topic, const Json& data) {
    if (topic != topic::kChanged) return;
    const auto news = FromJson<ListenerChanges>(data);
    const auto entry = Find(news.listener);
    // Live is only set together with a mirror, which is why the mirror can be used below without a
    // check.
    if (!entry || entry->state != State::Live) return;
    for (const auto& [path, value] : news.valuesByPath.AsObject()) {
        ApplyChange(*entry->mirror, entry->path, {ParsePath(path), value});
    }
    cache.Learn({entry->path, *entry->mirror});
    Report(*entry);
}

void Listeners::OnWriteSettled(const std::vector<Change>& changes, bool made) {
    // Needed for a refused write as well: it has left the queue, so the next report shows the
    // value without it.
    NoteLocalWrite();
    if (!made) return;
    for (const Change& change : changes) cache.Learn(change);
    // A live listener has already been told. The others would fall back to their old value until they are live again.
    for (const auto& entry : entries) {
        if (!entry->mirror || entry->state == State::Live) continue;
        for (const Change& change : changes) ApplyChange(*entry->mirror, entry->path, change);
    }
}

void Listeners::OnConnectedChanged() {
    if (connection.IsConnected()) return;
    for (const auto& entry : entries) Release(*entry);
}

// The mirror goes because it holds what the former user was shown. The last report stays, so an
// equal value for the new user isn't delivered again.
void Listeners::OnUserChanged() {
    for (const auto& entry : entries) {
        Release(*entry);
        entry->mirror.reset();
    }
}

void Listeners::FallBackOnCache(Entry& entry) {
    // An entry added at 10.0 looks in the cache from 12.0 on. It stays Unsent, so the server's
    // value still replaces the cached one later.
    if (entry.mirror || entry.state != State::Unsent || Time::Real() - entry.addedAt < kCachePatience) return;
    Json cached = cache.Find(entry.path);
    if (cached.IsNull()) return;
    entry.mirror = std::move(cached);
    entry.stale = true;
}

void Listeners::Report(Entry& entry) {
    entry.stale = false;
    if (!entry.mirror) return;
    const Snapshot now{entry.path.back(), writes.Overlay(entry.path, *entry.mirror)};
    const std::optional<Json> before = std::exchange(entry.reported, now.value);
    if (before && *before == now.value) return;

    if (entry.kind == Kind::Value) return Deliver(entry, now);
    for (const Snapshot& child : now.Children()) {
        // If the last report had children a and b, and now there are a, b and c, only c is
        // delivered. The first report delivers them all.
        if (!before || !before->Find(child.key)) Deliver(entry, child);
    }
}

void Listeners::Deliver(const Entry& entry, const Result<Snapshot>& report) {
    if (!entry.owner.expired()) Guard("a database listener", [&] { entry.handler(report); });
}

}  // namespace platform::cloud
