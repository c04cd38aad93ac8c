#include "backend/database/database_service.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace backend {
namespace {

constexpr int kMaxQueryCount = 1000;
constexpr double kSignInCheckSeconds = 2;
// Each look-up holds up the requests behind it for a round trip to a database server, so each call makes only one,
// and a small one: the node's requests then wait a little now and then rather than much every few seconds.
constexpr std::size_t kSignInsCheckedAtOnce = 100;

// Beside the records, and out of the rules' reach.
constexpr std::string_view kHoldings = ".holdings/";  // a collection for each holder: the paths of their records
constexpr char kCreators[] = ".creators";             // the holder of each record that is not held by its owner
constexpr char kUsage[] = ".usage";                   // how many records and bytes each holder has
constexpr char kMeta[] = ".meta";
constexpr char kIndexed[] = "holdings";  // there since the store first kept holdings

// Gathers records into `members`, up to what one answer may hold.
Store::Visit Gather(Json::Members& members) {
    return [&members, size = std::size_t{0}](std::string_view key, std::string_view json) mutable {
        size += key.size() + json.size() + 4;
        if (size > kMaxReadSize) throw Failure(ErrorCode::TooLarge, "There is too much at that path to read at once.");
        members.emplace_back(key, Json::Parse(json));
    };
}

Json NodeOf(Json::Members members) {
    return members.empty() ? Json() : Json(std::move(members));
}

std::string HoldingsOf(std::string_view holder) {
    return std::string(kHoldings).append(holder);
}

// Not a step that a rule fills in.
bool IsLiteral(const std::string& step) {
    return step != "*" && !step.starts_with('$');
}

// What Prepare, CheckRoom and Record look up for a change to the record, beside the writer's usage.
void AddLookUps(const Place& place, std::vector<Store::Place>& places) {
    places.emplace_back(place.Collection(), place.Key());
    if (place.rule->shared) return;
    places.emplace_back(kCreators, JoinPath(place.Record()));
    if (!place.owner.empty()) places.emplace_back(kUsage, place.owner);
}

// The holder of a record that its owner writes is its owner, so most writers' usage is read here too.
void ForeseeUpdate(const Json& arguments, std::vector<Store::Place>& places) {
    for (const auto& [path, _] : arguments.AsObject()) {
        const Path parsed = ParsePath(path);
        const Place place(parsed);
        if (!place.IsCollection()) AddLookUps(place, places);
    }
}

}  // namespace

DatabaseService::DatabaseService(Hub& hub) : hub(hub) {
    hub.Handle(method::kGet, std::bind_front(&DatabaseService::OnGet, this));
    hub.Handle(method::kExists, std::bind_front(&DatabaseService::OnExists, this));
    hub.Handle(method::kGetLast, std::bind_front(&DatabaseService::OnGetLast, this));
    hub.Handle(method::kUpdate, std::bind_front(&DatabaseService::OnUpdate, this));
    hub.Foresee(method::kUpdate, ForeseeUpdate);
    hub.Handle(method::kListen, std::bind_front(&DatabaseService::OnListen, this));
    hub.Handle(method::kUnlisten, [this](const Call& call) {
        audience.Remove(call.session, call.Arguments<std::int64_t>());
        return Json();
    });
    hub.Handle(method::kOnDisconnect, std::bind_front(&DatabaseService::OnDisconnectUpdate, this));
    hub.onSessionClosed.Subscribe(this, [this](SessionId session) {
        audience.RemoveSession(session);
        SayLastWords(session);
    });
    if (!store.Get(kMeta, kIndexed)) IndexOldRecords();
}

// One update, so that a store on a server reads what it looks up in one go.
// What others made in the user's nodes, which may hold some of the user's own.
std::vector<Path> DatabaseService::NodesOf(const std::string& userId) {
    std::vector<Path> nodes;
    for (Path pattern : PatternsOwnedBy(userId)) {
        if (pattern.back() == "*") pattern.pop_back();
        if (std::ranges::all_of(pattern, IsLiteral)) nodes.push_back(std::move(pattern));
    }
    return nodes;
}

// The user's holdings, and the nodes that are collections, which are cleared record by record.
void DatabaseService::ListAheadRecordsOf(const std::string& userId) const {
    std::vector<std::string> listed{HoldingsOf(userId)};
    for (const Path& node : NodesOf(userId)) {
        if (const Place place(node); place.IsCollection()) listed.push_back(place.Collection());
    }
    store.ListAhead(listed);
}

void DatabaseService::EraseRecordsOf(const std::string& userId) {
    ListAheadRecordsOf(userId);
    std::vector<Path> paths;
    store.ForEach(HoldingsOf(userId),
                  [&](std::string_view record, std::string_view) { paths.push_back(ParsePath(record)); });
    std::ranges::move(NodesOf(userId), std::back_inserter(paths));
    std::ranges::sort(paths);
    const auto repeated = std::ranges::unique(paths);
    paths.erase(repeated.begin(), repeated.end());
    std::vector<Change> removals;
    removals.reserve(paths.size());
    for (Path& path : paths) removals.push_back({std::move(path)});
    Write(std::move(removals));
    store.Remove(kUsage, userId);
}

void DatabaseService::EndListenersOf(const std::string& signInId) {
    audience.RemoveSignIn(signInId);
    std::erase_if(lastWords, [&](const auto& entry) { return entry.second.caller.signInId == signInId; });
    std::erase_if(unsaid, [&](const LastWords& words) { return words.caller.signInId == signInId; });
}

// A sign-out or a deletion on another node tells this one nothing, so the sign-ins that listen or wait to say their
// last words here are looked up again and again, a hundred at each call, starting on all of them at most every few
// seconds.
void DatabaseService::EndLapsedSignIns() {
    if (!store.IsShared() || !hub.placeOfSignIn) return;
    if (unchecked.empty()) {
        if (hub.clock->Now() < nextCheck) return;
        nextCheck = hub.clock->Now() + kSignInCheckSeconds;
        std::set<std::string> signIns = audience.SignIns();
        for (const LastWords& words : lastWords | std::views::values) signIns.insert(words.caller.signInId);
        signIns.erase("");
        unchecked.assign(signIns.begin(), signIns.end());
    }
    CheckSomeSignIns();
}

void DatabaseService::CheckSomeSignIns() {
    const std::size_t count = std::min(unchecked.size(), kSignInsCheckedAtOnce);
    std::vector<std::string> checked(unchecked.end() - static_cast<std::ptrdiff_t>(count), unchecked.end());
    unchecked.resize(unchecked.size() - count);
    try {
        std::vector<Store::Place> places;
        places.reserve(checked.size());
        for (const std::string& signInId : checked) places.push_back(hub.placeOfSignIn(signInId));
        store.ReadAhead(places);
        for (std::size_t i = 0; i < checked.size(); ++i) {
            if (!store.Get(places[i].first, places[i].second)) EndListenersOf(checked[i]);
        }
    } catch (const Failure& failure) {
        unchecked.clear();  // to be checked again the next time
        Log::Warning("The sign-ins could not be checked: {}", failure.AsError().message);
    }
}

bool DatabaseService::IsSignedIn(const Identity& caller) const {
    if (caller.signInId.empty() || !hub.placeOfSignIn) return true;
    const Store::Place place = hub.placeOfSignIn(caller.signInId);
    return store.Get(place.first, place.second).has_value();
}

Json DatabaseService::OnGet(const Call& call) {
    const Path path = ParsePath(call.Arguments<std::string>());
    CountLookUp(Place(path), call);
    return ReadAs(call.caller, path);
}

Json DatabaseService::OnExists(const Call& call) {
    const Path path = ParsePath(call.Arguments<std::string>());
    const Place place(path);
    CountLookUp(place, call);
    if (path.size() == place.recordDepth && place.Admits(place.rule->probe, call.caller.userId)) {
        return store.Get(place.Collection(), place.Key()).has_value();
    }
    return !ReadAs(call.caller, path).IsNull();
}

Json DatabaseService::OnGetLast(const Call& call) const {
    const auto query = call.Arguments<LastQuery>();
    const Path path = ParsePath(query.path);
    const Place place(path);
    if (!place.MayRead(call.caller.userId)) Deny();
    if (!place.IsCollection() || query.child.empty() || query.child != place.rule->indexedBy) {
        throw Failure(ErrorCode::Invalid, "That path has no index on that child.");
    }
    if (query.count < 1 || query.count > kMaxQueryCount)
        throw Failure(ErrorCode::Invalid, "The count is out of range.");

    Json::Members members;
    store.ForEachHighest(place.Collection(), query.count, Gather(members));
    std::ranges::reverse(members);
    return NodeOf(std::move(members));
}

void DatabaseService::TakeWrite(const Call& call) {
    const std::string& userId = call.caller.userId;
    // Both in one go, which on a shared store is one exchange with its server.
    const bool byUser = !userId.empty();
    const bool byAddress = !hub.IsExempt(call.peer);
    if (byUser && byAddress) {
        RateLimiter::TakeAll({{&writesByUser, userId}, {&writesByAddress, call.peer}});
    } else if (byUser) {
        writesByUser.Take(userId);
    } else if (byAddress) {
        writesByAddress.Take(call.peer);
    }
}

Json DatabaseService::OnUpdate(const Call& call) {
    TakeWrite(call);
    Update(ParseChanges(call.arguments, UnixMilliseconds(hub.clock->Utc())), Writer{call.caller.userId, call.peer});
    return {};
}

// Each replaces the connection's last, and an empty one takes it back. It is checked now as a write would be, and again
// when it is made, as the records and rights may have changed by then.
Json DatabaseService::OnDisconnectUpdate(const Call& call) {
    TakeWrite(call);
    std::vector<Change> changes = ParseChanges(call.arguments, UnixMilliseconds(hub.clock->Utc()));
    if (changes.empty()) {
        lastWords.erase(call.session);
        return {};
    }
    // Refused now as the update itself would be.
    const Writer writer{call.caller.userId, call.peer};
    changes = SpellOutClears(std::move(changes), writer);
    [[maybe_unused]] const std::vector<Edit> edits = Plan(changes, writer);
    lastWords.insert_or_assign(call.session, LastWords{call.caller, call.peer, call.arguments});
    return {};
}

// Many connections may end at once, each with a large update, so they are said one at a time, each after the requests
// that came in meanwhile, as those requests' own updates are.
void DatabaseService::SayLastWords(SessionId session) {
    const auto found = lastWords.find(session);
    if (found == lastWords.end()) return;
    found->second.endedAt = UnixMilliseconds(hub.clock->Utc());
    unsaid.push_back(std::move(found->second));
    lastWords.erase(found);
    if (unsaid.size() == 1) hub.later([this] { SayNextLastWords(); });
}

// A refusal now is no fault: a friend may have dropped the link since. Update checks all before it changes anything.
// A sign-in that has ended meanwhile, here or on another node, says nothing: its user may be gone.
void DatabaseService::SayNextLastWords() {
    if (unsaid.empty()) return;
    const LastWords words = std::move(unsaid.front());
    unsaid.pop_front();
    try {
        if (IsSignedIn(words.caller)) {
            Update(ParseChanges(words.valuesByPath, words.endedAt), Writer{words.caller.userId, words.peer});
        }
    } catch (const Failure& failure) {
        const Error error = failure.AsError();
        if (error.code == ErrorCode::Storage) {
            Log::Error("{}", error.message);
        } else {
            Log::Warning("What a closed connection left to be written was refused: {}", error.message);
        }
    }
    if (!unsaid.empty()) hub.later([this] { SayNextLastWords(); });
}

Json DatabaseService::OnListen(const Call& call) {
    const auto listen = call.Arguments<Listen>();
    Path path = ParsePath(listen.path);
    const Place place(path);
    if (!place.MayRead(call.caller.userId)) Deny();
    if (place.rule->byCode && call.caller.userId.empty()) {
        throw Failure(ErrorCode::Unauthenticated, "Only a signed-in player may listen to a room.");
    }
    CountLookUp(place, call);
    Json value = Read(place);
    audience.Add(call.session, listen.listener, std::move(path), call.caller.signInId);
    return value;
}

Json DatabaseService::Read(const Place& place) const {
    if (!place.IsCollection()) return ValueAt(ReadRecord(place), place.InRecord());
    Json::Members members;
    store.ForEach(place.Collection(), Gather(members));
    return NodeOf(std::move(members));
}

Json DatabaseService::ReadAs(const Identity& caller, PathView path) const {
    const Place place(path);
    if (!place.MayRead(caller.userId)) Deny();
    return Read(place);
}

Json DatabaseService::ReadRecord(const Place& place) const {
    const std::optional<std::string> json = store.Get(place.Collection(), place.Key());
    return json ? Json::Parse(*json) : Json();
}

void DatabaseService::CountLookUp(const Place& place, const Call& call) {
    if (place.rule->byCode && !hub.IsExempt(call.peer)) lookUpsByAddress.Take(call.peer);
}

std::vector<DatabaseService::Edit> DatabaseService::Plan(const std::vector<Change>& changes,
                                                         const std::optional<Writer>& writer) const {
    // The changes of each record, which follow each other.
    std::vector<std::pair<Place, std::span<const Change>>> records;
    for (auto first = changes.begin(); first != changes.end();) {
        const Place place(first->path);
        const auto inRecord = [&](const Change& change) { return IsWithin(change.path, place.Record()); };
        const auto end = std::find_if_not(first, changes.end(), inRecord);
        records.emplace_back(place, std::span(first, end));
        first = end;
    }
    ReadAhead(records, writer);

    std::vector<Edit> edits;
    for (const auto& [place, itsChanges] : records) {
        if (auto edit = Prepare(place, itsChanges, writer)) edits.push_back(std::move(*edit));
    }
    if (writer) {
        CheckRoom(edits, *writer);
        CheckRequests(edits, *writer);
    }
    return edits;
}

void DatabaseService::Update(std::vector<Change> changes, const std::optional<Writer>& writer) {
    changes = SpellOutClears(std::move(changes), writer);
    const std::vector<Edit> edits = Plan(changes, writer);

    std::vector<Change> made;
    for (const Edit& edit : edits) {
        if (edit.json) {
            store.Put(edit.place.Collection(), edit.place.Key(), *edit.json, edit.rank);
        } else {
            store.Remove(edit.place.Collection(), edit.place.Key());
        }
        made.insert(made.end(), edit.changes.begin(), edit.changes.end());
    }
    Record(edits);
    audience.Tell(made);
    if (made.empty() || !store.IsShared()) return;
    Json::Array news;
    for (const Change& change : made) news.emplace_back(Json::Array{JoinPath(change.path), change.value});
    store.Announce(Json(std::move(news)).Dump());
}

void DatabaseService::ReadAhead(std::span<const std::pair<Place, std::span<const Change>>> records,
                                const std::optional<Writer>& writer) const {
    std::vector<Store::Place> places;
    if (writer) places.emplace_back(kUsage, HolderOf(writer->userId, writer->peer));
    for (const Place& place : records | std::views::keys) AddLookUps(place, places);
    store.ReadAhead(places);
}

// A store that cannot be read now is read at the next news, as nothing is lost from it.
void DatabaseService::HearNews() try {
    for (const std::string& news : store.News()) {
        try {
            const Json told = Json::Parse(news, "a node's news");
            std::vector<Change> changes;
            for (const Json& change : told.AsArray()) {
                changes.push_back({ParsePath(change.AsArray().at(0).AsString()), change.AsArray().at(1)});
            }
            audience.Tell(changes);
        } catch (const std::exception& error) {
            Log::Error("A node's news is not understood, and its listeners miss it: {}", error.what());
        }
    }
} catch (const Failure& failure) {
    Log::Error("{}", failure.AsError().message);
}

// Turns the removal of a collection into that of each record in it.
std::vector<Change> DatabaseService::SpellOutClears(std::vector<Change> changes,
                                                    const std::optional<Writer>& writer) const {
    std::vector<Change> spelled;
    for (Change& change : changes) {
        const Place place(change.path);
        if (!place.IsCollection()) {
            spelled.push_back(std::move(change));
            continue;
        }
        if (!change.value.IsNull() || (writer && !place.Admits(place.rule->clear, writer->userId))) Deny();
        store.ForEach(place.Collection(), [&](std::string_view key, std::string_view) {
            spelled.push_back({change.path});
            spelled.back().path.emplace_back(key);
        });
    }
    return spelled;
}

// Nothing when the record stays as it is.
std::optional<DatabaseService::Edit> DatabaseService::Prepare(const Place& place, std::span<const Change> changes,
                                                              const std::optional<Writer>& writer) const {
    const std::optional<std::string> stored = store.Get(place.Collection(), place.Key());
    const Json before = stored ? Json::Parse(*stored) : Json();
    Json after = before;
    for (const Change& change : changes) ApplyChange(after, place.Record(), change);

    const std::string holder = writer ? HolderOf(writer->userId, writer->peer) : std::string(place.owner);
    const std::string creator = stored ? CreatorOf(place) : std::string();
    const Verdict verdict = writer ? place.rule->write({writer->userId, holder, creator, place.owner, place.Record(),
                                                        changes, before, after, store})
                                   : Verdict::Allow;
    if (verdict == Verdict::Deny) Deny();
    if (verdict == Verdict::Skip) return std::nullopt;
    if (after.IsNull() && !stored) return std::nullopt;

    Edit edit{place, changes};
    edit.asks = place.rule->links && writer && writer->userId != place.owner && IsWaitingRequest(after) &&
                !IsWaitingRequest(before);
    if (!after.IsNull()) {
        edit.json = after.Dump();
        if (edit.json->size() > place.rule->maxSize) throw Failure(ErrorCode::TooLarge, "The record is too large.");
        if (const Json* rank = after.Find(place.rule->indexedBy); rank && rank->IsInteger()) {
            edit.rank = rank->AsInteger();
        }
    }
    if (!place.rule->shared) {
        edit.holder = stored ? creator : holder;
        edit.isNew = !stored;
        const auto pathBytes = static_cast<std::int64_t>(JoinPath(place.Record()).size());
        const auto bytesOf = [&](const std::optional<std::string>& json) {
            return json ? pathBytes + std::ssize(*json) : 0;
        };
        edit.bytes = bytesOf(edit.json) - bytesOf(stored);
    }
    return edit;
}

// Only what counts against the writer is limited: the records that they make somewhere else are theirs.
void DatabaseService::CheckRoom(const std::vector<Edit>& edits, const Writer& writer) const {
    const std::string holder = HolderOf(writer.userId, writer.peer);
    Usage added;
    for (const Edit& edit : edits) {
        if (edit.holder != holder) continue;
        added.records += edit.isNew ? 1 : edit.json ? 0 : -1;
        added.bytes += edit.bytes;
    }
    const bool guest = writer.userId.empty();
    if ((added.records <= 0 && added.bytes <= 0) || (guest && hub.IsExempt(writer.peer))) return;

    const Limits& limits = hub.limits;
    const std::string_view who = guest ? "one address without a sign-in" : "one user";
    const int maxRecords = guest ? limits.recordsPerGuestAddress : limits.recordsPerUser;
    const int maxBytes = guest ? limits.bytesPerGuestAddress : limits.bytesPerUser;
    const Usage held = UsageOf(holder);
    if (added.records > 0 && held.records + added.records > maxRecords) {
        throw Failure(ErrorCode::TooLarge, fmt::format("Too many records: {} may keep {}.", who, maxRecords));
    }
    if (added.bytes > 0 && held.bytes + added.bytes > maxBytes) {
        throw Failure(ErrorCode::TooLarge, fmt::format("Too much stored: {} may keep {} KiB.", who, maxBytes >> 10));
    }
}

// So that a friend node stays small enough to be read whole, and one player cannot fill the nodes of many: what others
// leave waiting in one node, and what one player leaves waiting in the others'. An answer, or a link that was accepted,
// is never refused.
void DatabaseService::CheckRequests(const std::vector<Edit>& edits, const Writer& writer) const {
    const auto asks = std::ranges::count_if(edits, &Edit::asks);
    if (asks == 0) return;
    const Limits& limits = hub.limits;
    // The writer's own requests are among the records that they hold, in the same collections.
    const std::string nodes = std::ranges::find_if(edits, &Edit::asks)->place.path.front() + "/";
    std::vector<Store::Place> sent;
    store.ForEach(HoldingsOf(HolderOf(writer.userId, writer.peer)), [&](std::string_view record, std::string_view) {
        if (!record.starts_with(nodes)) return;
        const std::size_t slash = record.rfind('/');
        sent.emplace_back(record.substr(0, slash), record.substr(slash + 1));
    });
    store.ReadAhead(sent);
    std::int64_t waiting = asks;
    for (const auto& [collection, key] : sent) {
        const std::optional<std::string> json = store.Get(collection, key);
        waiting += json && IsWaitingRequest(Json::Parse(*json)) ? 1 : 0;
    }
    if (waiting > limits.friendRequestsPerSender) {
        throw Failure(ErrorCode::TooLarge, fmt::format("Too many friend requests wait: one player may send {}.",
                                                       limits.friendRequestsPerSender));
    }

    const auto waitingIn = [&](const std::string& collection) {
        int waiting = 0;
        store.ForEach(collection, [&](std::string_view, std::string_view json) {
            waiting += IsWaitingRequest(Json::Parse(json)) ? 1 : 0;
        });
        return waiting;
    };
    for (const Edit& edit : edits) {
        if (edit.asks && waitingIn(edit.place.Collection()) >= limits.friendRequestsPerReceiver) {
            throw Failure(ErrorCode::TooLarge, fmt::format("Too many friend requests wait: one player may have {}.",
                                                           limits.friendRequestsPerReceiver));
        }
    }
}

// Keeps the holdings up to date with edits that the store has made.
void DatabaseService::Record(const std::vector<Edit>& edits) {
    std::map<std::string_view, Usage> added;
    for (const Edit& edit : edits) {
        if (edit.holder.empty()) continue;
        const std::string record = JoinPath(edit.place.Record());
        const bool byOwner = edit.holder == edit.place.owner;
        Usage& usage = added[edit.holder];
        if (edit.isNew) {
            store.Put(HoldingsOf(edit.holder), record, "1", std::nullopt);
            if (!byOwner) store.Put(kCreators, record, Json(edit.holder).Dump(), std::nullopt);
            ++usage.records;
        } else if (!edit.json) {
            store.Remove(HoldingsOf(edit.holder), record);
            if (!byOwner) store.Remove(kCreators, record);
            --usage.records;
        }
        usage.bytes += edit.bytes;
    }
    for (const auto& [holder, change] : added) {
        const Usage held = UsageOf(std::string(holder));
        const Usage now{held.records + change.records, held.bytes + change.bytes};
        if (now.records <= 0) {
            store.Remove(kUsage, holder);
        } else {
            const Json json = Json::Members{{"records", now.records}, {"bytes", std::max<std::int64_t>(now.bytes, 0)}};
            store.Put(kUsage, holder, json.Dump(), std::nullopt);
        }
    }
}

// Whoever made it, when that was not its owner, or else its owner, who may be nobody.
std::string DatabaseService::CreatorOf(const Place& place) const {
    const std::optional<std::string> creator = store.Get(kCreators, JoinPath(place.Record()));
    return creator ? Json::Parse(*creator).AsString() : std::string(place.owner);
}

DatabaseService::Usage DatabaseService::UsageOf(const std::string& holder) const {
    const std::optional<std::string> json = store.Get(kUsage, holder);
    if (!json) return {};
    const Json usage = Json::Parse(*json);
    return {usage.Find("records")->AsInteger(), usage.Find("bytes")->AsInteger()};
}

// A store from before the holdings were kept: each record counts against its owner. Those that no rule reaches any
// more stay as they are.
void DatabaseService::IndexOldRecords() {
    std::map<std::string, Usage> usage;
    for (const std::string& collection : store.CollectionsStartingWith("")) {
        if (collection.starts_with('.')) continue;
        std::vector<std::pair<std::string, std::int64_t>> records;
        store.ForEach(collection, [&](std::string_view key, std::string_view json) {
            records.emplace_back(fmt::format("{}/{}", collection, key), std::ssize(json));
        });
        for (const auto& [record, size] : records) {
            try {
                const Path path = ParsePath(record);
                const Place place(path);
                if (place.IsCollection() || place.path.size() != place.recordDepth || place.rule->shared ||
                    place.owner.empty()) {
                    continue;
                }
                const std::string owner(place.owner);
                store.Put(HoldingsOf(owner), record, "1", std::nullopt);
                usage[owner].records += 1;
                usage[owner].bytes += std::ssize(record) + size;
            } catch (const Failure&) {
                continue;
            }
        }
    }
    for (const auto& [holder, held] : usage) {
        store.Put(kUsage, holder, Json(Json::Members{{"records", held.records}, {"bytes", held.bytes}}).Dump(),
                  std::nullopt);
    }
    store.Put(kMeta, kIndexed, "true", std::nullopt);
    store.Commit();
}

}  // namespace backend
