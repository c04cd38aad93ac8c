/*
 * Keeps the listeners of the sessions and pushes to them the changes that touch their paths. The
 * listeners map is the main record; byPath, bySignIn and usage follow from it, and Add and Erase
 * change them together. Removals go through Erase. Tell finds the listeners of each change with
 * Around, then gathers the changes by listener.
 */
#include "backend/database/audience.h"

#include <ranges>

#include <fmt/format.h>

namespace backend {
namespace {

std::size_t BytesOf(const Path& path) {
    std::size_t bytes = 0;
    // The extra byte stands for the separator: the keys users and ab count 6 + 3 = 9.
    for (const std::string& key : path) bytes += key.size() + 1;
    return bytes;
}

}  // namespace

// A listener of the same number gives way to the new one, but only once the new one fits.
void Audience::Add(SessionId session, std::int64_t listener, Path path, std::string signInId) {
    // A copy, so that a refusal leaves the old listener and its count alone. With a limit of 3 and
    // 3 held, replacing one counts as 2 and passes, while a new number is refused.
    Usage used = usage[session];
    if (const auto replaced = listeners.find({session, listener}); replaced != listeners.end()) {
        --used.listeners;
        used.pathBytes -= BytesOf(replaced->second.path);
    }
    const Limits& limits = hub.limits;
    if (used.listeners >= limits.listenersPerConnection) {
        throw Failure(ErrorCode::TooLarge,
                      fmt::format("Too many listeners: one connection may have {}.", limits.listenersPerConnection));
    }
    if (used.pathBytes + BytesOf(path) > static_cast<std::size_t>(limits.listenedPathBytesPerConnection)) {
        throw Failure(ErrorCode::TooLarge, fmt::format("The listened paths are too long: one connection may listen to "
                                                       "{} bytes of paths in all.",
                                                       limits.listenedPathBytesPerConnection));
    }
    Remove(session, listener);
    Usage& counted = usage[session];
    ++counted.listeners;
    counted.pathBytes += BytesOf(path);
    byPath[path].emplace(session, listener);
    bySignIn[signInId].emplace(session, listener);
    listeners.emplace(Key(session, listener), Listener{std::move(path), std::move(signInId)});
}

void Audience::Remove(SessionId session, std::int64_t listener) {
    if (const auto found = listeners.find({session, listener}); found != listeners.end()) Erase(found);
}

void Audience::RemoveSession(SessionId session) {
    // Keys sort by session, then by number, so this finds the session's first listener even when
    // numbers are negative.
    auto listener = listeners.lower_bound({session, INT64_MIN});
    while (listener != listeners.end() && listener->first.first == session) listener = Erase(listener);
    // Only after the loop, as Erase would make the entry again.
    usage.erase(session);
}

void Audience::RemoveSignIn(const std::string& signInId) {
    const auto found = bySignIn.find(signInId);
    if (found == bySignIn.end()) return;
    // A copy, since Erase takes keys out of the original set and frees it with the last one.
    for (const Key& key : std::set<Key>(found->second)) Erase(listeners.find(key));
}

std::set<std::string> Audience::SignIns() const {
    std::set<std::string> signIns;
    for (const std::string& signInId : bySignIn | std::views::keys) {
        if (!signInId.empty()) signIns.insert(signInId);
    }
    return signIns;
}

void Audience::Tell(std::span<const Change> changes) {
    std::map<Key, std::vector<const Change*>> concerned;
    for (const Change& change : changes) {
        for (const Key& key : Around(change.path)) concerned[key].push_back(&change);
    }
    for (const auto& [key, theirs] : concerned) {
        const Path& path = listeners.at(key).path;
        Json::Members valuesByPath;
        for (const Change* change : theirs) {
            if (IsWithin(change->path, path)) {
                valuesByPath.emplace_back(JoinPath(change->path), change->value);
            } else {
                // The change is above the listener, which gets only its own part: for a change at
                // a and a listener at a/b/c, below is b/c.
                const PathView below = PathView(path).subspan(change->path.size());
                valuesByPath.emplace_back(JoinPath(path), ValueAt(change->value, below));
            }
        }
        hub.Push(key.first, topic::kChanged, ToJson(ListenerChanges{key.second, std::move(valuesByPath)}));
    }
}

// The listener itself goes last, as its path and sign-in are read until then. Empty sets are
// dropped, so SignIns names only sign-ins that still listen. RemoveSession's loop goes on from the
// returned listener.
Audience::Listeners::iterator Audience::Erase(Listeners::iterator listener) {
    const auto peers = byPath.find(listener->second.path);
    peers->second.erase(listener->first);
    if (peers->second.empty()) byPath.erase(peers);
    const auto sameSignIn = bySignIn.find(listener->second.signInId);
    sameSignIn->second.erase(listener->first);
    if (sameSignIn->second.empty()) bySignIn.erase(sameSignIn);
    Usage& used = usage[listener->first.first];
    --used.listeners;
    used.pathBytes -= BytesOf(listener->second.path);
    return listeners.erase(listener);
}

// The listeners above, at and below a path.
std::vector<Audience::Key> Audience::Around(const Path& path) const {
    std::vector<Key> keys;
    const auto take = [&](const std::set<Key>& found) { keys.insert(keys.end(), found.begin(), found.end()); };
    for (Path above(path.begin(), path.end() - 1); !above.empty(); above.pop_back()) {
        if (const auto found = byPath.find(above); found != byPath.end()) take(found->second);
    }
    // Paths sort key by key, so the path itself comes first and those below it follow without a
    // gap: from a/b the walk takes a/b and a/b/c, and a/c ends it.
    for (auto below = byPath.lower_bound(path); below != byPath.end() && IsWithin(below->first, path); ++below) {
        take(below->second);
    }
    return keys;
}

}  // namespace backend
