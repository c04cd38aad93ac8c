// Who may do what in the realtime database. The rules also shape it: a pattern names the records, which are stored
// whole, and their parent is a collection. Whatever no rule allows is denied.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "backend/store/store.h"
#include "platform/cloud/protocol/tree.h"

namespace backend {

enum class Who { Nobody, Owner, SignedIn, Anyone };

// A skipped write succeeds, and changes nothing.
enum class Verdict { Deny, Allow, Skip };

// What one update would do to one record.
struct RecordWrite {
    std::string_view writer;   // empty when nobody is signed in
    std::string_view holder;   // whom the writer's records count against: see HolderOf
    std::string_view creator;  // the holder who made the record, when it exists and that is known
    std::string_view owner;
    PathView record;
    std::span<const Change> changes;
    const Json& before;
    const Json& after;
    Store& store;  // as it was before the update
};

struct Rule {
    // A step is a literal, "*" for any key, "$owner" for the owner's id, "$code" for a room code, or "$board" for the
    // name of a board of scores.
    std::string_view pattern;
    Who read = Who::Nobody;   // a record, or anything in it
    Who probe = Who::Nobody;  // learn only whether a record exists
    Who list = Who::Nobody;   // read the whole collection
    Who clear = Who::Nobody;  // remove the whole collection
    Verdict (*write)(const RecordWrite&) = nullptr;
    std::size_t maxSize = 0;     // of a record's JSON
    std::string_view indexedBy;  // the integer member by which the collection can be queried
    // Found by its code: reads are limited for each address, and only the signed-in may listen.
    bool byCode = false;
    // Everybody's: it counts against nobody, and nobody's deletion removes it.
    bool shared = false;
    // A friend link, which others make: one that is not accepted is a request, and waits for its owner's answer.
    bool links = false;
};

// A path as its rule sees it: a collection, a record, or something in a record.
struct Place {
    // Throws a Denied failure where no rule reaches.
    explicit Place(PathView path);

    bool IsCollection() const { return path.size() < recordDepth; }
    PathView Record() const { return path.first(recordDepth); }
    PathView InRecord() const { return path.subspan(recordDepth); }
    std::string Collection() const { return JoinPath(path.first(recordDepth - 1)); }
    const std::string& Key() const { return path[recordDepth - 1]; }

    bool Admits(Who who, std::string_view userId) const;
    bool MayRead(std::string_view userId) const { return Admits(IsCollection() ? rule->list : rule->read, userId); }

    PathView path;
    const Rule* rule = nullptr;
    std::size_t recordDepth = 0;
    std::string_view owner;
};

// Whether a friend link is a request that waits for an answer: one that is there and not accepted.
bool IsWaitingRequest(const Json& link);

// Whom the records that a writer makes count against: a signed-in user, or else their address.
std::string HolderOf(std::string_view userId, std::string_view peer);

// The patterns of all that a user owns, with their id filled in.
std::vector<Path> PatternsOwnedBy(const std::string& userId);

[[noreturn]] void Deny();

}  // namespace backend
