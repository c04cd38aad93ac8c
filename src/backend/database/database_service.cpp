#include "backend/database/database_service.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int kMaxQueryCount = 1000;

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

}  // namespace

DatabaseService::DatabaseService(Hub& hub) : hub(hub) {
    hub.Handle(method::kGet, std::bind_front(&DatabaseService::OnGet, this));
    hub.Handle(method::kExists, std::bind_front(&DatabaseService::OnExists, this));
    hub.Handle(method::kGetLast, std::bind_front(&DatabaseService::OnGetLast, this));
    hub.Handle(method::kUpdate, std::bind_front(&DatabaseService::OnUpdate, this));
    hub.Handle(method::kListen, std::bind_front(&DatabaseService::OnListen, this));
    hub.Handle(method::kUnlisten, [this](const Call& call) {
        audience.Remove(call.session, call.Arguments<std::int64_t>());
        return Json();
    });
    hub.onSessionClosed.Subscribe(this, [this](SessionId session) { audience.RemoveSession(session); });
}

void DatabaseService::EraseRecordsOf(const std::string& userId) {
    for (Path pattern : PatternsOwnedBy(userId)) {
        if (pattern.back() == "*") pattern.pop_back();
        const auto any = std::ranges::find(pattern, "*");
        if (any == pattern.end()) {
            Write({{pattern}});
            continue;
        }
        for (const std::string& collection : store.CollectionsStartingWith(JoinPath({pattern.begin(), any}) + "/")) {
            Write({{ParsePath(collection + "/" + userId)}});
        }
    }
}

Json DatabaseService::OnGet(const Call& call) const {
    return ReadAs(call.caller, ParsePath(call.Arguments<std::string>()));
}

Json DatabaseService::OnExists(const Call& call) const {
    const Path path = ParsePath(call.Arguments<std::string>());
    const Place place(path);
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

Json DatabaseService::OnUpdate(const Call& call) {
    Update(ParseChanges(call.arguments, UnixMilliseconds(hub.clock->Utc())), call.caller.userId);
    return {};
}

Json DatabaseService::OnListen(const Call& call) {
    const auto listen = call.Arguments<Listen>();
    Path path = ParsePath(listen.path);
    Json value = ReadAs(call.caller, path);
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

void DatabaseService::Update(std::vector<Change> changes, Writer writer) {
    changes = SpellOutClears(std::move(changes), writer);

    std::vector<Edit> edits;
    for (auto first = changes.begin(); first != changes.end();) {
        const Place place(first->path);
        const auto inRecord = [&](const Change& change) { return IsWithin(change.path, place.Record()); };
        const auto end = std::find_if_not(first, changes.end(), inRecord);
        if (auto edit = Prepare(place, {first, end}, writer)) edits.push_back(std::move(*edit));
        first = end;
    }

    std::vector<Change> made;
    for (const Edit& edit : edits) {
        if (edit.json) {
            store.Put(edit.place.Collection(), edit.place.Key(), *edit.json, edit.rank);
        } else {
            store.Remove(edit.place.Collection(), edit.place.Key());
        }
        made.insert(made.end(), edit.changes.begin(), edit.changes.end());
    }
    audience.Tell(made);
}

// Turns the removal of a collection into that of each record in it.
std::vector<Change> DatabaseService::SpellOutClears(std::vector<Change> changes, Writer writer) const {
    std::vector<Change> spelled;
    for (Change& change : changes) {
        const Place place(change.path);
        if (!place.IsCollection()) {
            spelled.push_back(std::move(change));
            continue;
        }
        if (!change.value.IsNull() || (writer && !place.Admits(place.rule->clear, *writer))) Deny();
        store.ForEach(place.Collection(), [&](std::string_view key, std::string_view) {
            spelled.push_back({change.path});
            spelled.back().path.emplace_back(key);
        });
    }
    return spelled;
}

// Nothing when the record stays as it is.
std::optional<DatabaseService::Edit> DatabaseService::Prepare(const Place& place, std::span<const Change> changes,
                                                              Writer writer) const {
    const Json before = ReadRecord(place);
    Json after = before;
    for (const Change& change : changes) ApplyChange(after, place.Record(), change);

    const Verdict verdict =
        writer ? place.rule->write({*writer, place.owner, place.Record(), changes, before, after, store})
               : Verdict::Allow;
    if (verdict == Verdict::Deny) Deny();
    if (verdict == Verdict::Skip) return std::nullopt;
    if (after.IsNull()) return before.IsNull() ? std::nullopt : std::optional(Edit{place, changes});

    Edit edit{place, changes, after.Dump()};
    if (edit.json->size() > place.rule->maxSize) throw Failure(ErrorCode::TooLarge, "The record is too large.");
    if (const Json* rank = after.Find(place.rule->indexedBy); rank && rank->IsInteger()) edit.rank = rank->AsInteger();
    return edit;
}

}  // namespace backend
