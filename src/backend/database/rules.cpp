#include "backend/database/rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace backend {
namespace {

constexpr int kAccepted = 2;

// The boards that the game keeps: the global one and that of its region.
constexpr std::string_view kBoards[] = {"scores_global", "scores_vn"};

Verdict AllowIf(bool condition) {
    return condition ? Verdict::Allow : Verdict::Deny;
}

bool ByOwner(const RecordWrite& write) {
    return !write.writer.empty() && write.writer == write.owner;
}

bool IsAccepted(const Json& link) {
    return link.Find("status") && *link.Find("status") == kAccepted;
}

bool HasInteger(const Json& record, std::string_view member) {
    const Json* value = record.Find(member);
    return value && value->IsInteger() && std::in_range<std::int32_t>(value->AsInteger());
}

// The record of `other` in the friend node of `user`.
Json FriendLink(Store& store, std::string_view user, std::string_view other) {
    return Table<Json>(store, fmt::format("friendData/{}", user)).Get(other).value_or(Json());
}

// Anyone makes one; then only whoever made it changes or removes it. A record from before creators were kept is
// anybody's.
Verdict CreatorWrites(const RecordWrite& write) {
    return AllowIf(write.before.IsNull() || write.creator.empty() || write.creator == write.holder);
}

Verdict OwnerWrites(const RecordWrite& write) {
    return AllowIf(ByOwner(write));
}

Verdict AnyoneScores(const RecordWrite& write) {
    return AllowIf(HasInteger(write.after, "crown"));
}

Verdict OwnerScores(const RecordWrite& write) {
    return AllowIf(ByOwner(write) && (write.after.IsNull() || HasInteger(write.after, "crown")));
}

Verdict FriendsInvite(const RecordWrite& write) {
    if (ByOwner(write)) return AllowIf(std::ranges::all_of(write.changes, &Json::IsNull, &Change::value));
    return AllowIf(!write.writer.empty() && IsAccepted(FriendLink(write.store, write.owner, write.writer)));
}

// The owner never makes a record, so one in their node proves that the other side asked. That is what lets a writer
// claim to be accepted: only while their own node holds the owner's record.
Verdict FriendsLink(const RecordWrite& write) {
    if (ByOwner(write)) return AllowIf(!write.before.IsNull() || write.after.IsNull());
    if (write.writer != write.record.back()) return Verdict::Deny;
    if (write.after.IsNull()) return Verdict::Allow;

    const bool whole = write.changes.front().path.size() == write.record.size();
    // The owner has dropped the link. That must neither bring it back in part nor fail the news for the other friends.
    if (!whole && write.before.IsNull()) return Verdict::Skip;

    const auto isStatus = [&](const Change& change) { return change.path[write.record.size()] == "status"; };
    if (!whole && std::ranges::none_of(write.changes, isStatus)) return Verdict::Allow;
    if (!HasInteger(write.after, "status")) return Verdict::Deny;
    return AllowIf(!IsAccepted(write.after) || !FriendLink(write.store, write.writer, write.owner).IsNull());
}

using enum Who;

// The first match holds.
// clang-format off
constexpr Rule kRules[] = {
    // pattern                           read      probe     list      clear   write          maxSize    indexedBy byCode shared links
    {"userDatas/usersActiveData/$owner", Owner,    SignedIn, Nobody,   Nobody, OwnerWrites,   128 << 10, "",      false, false, false},
    {"userDatas/*/$owner",               Owner,    Nobody,   Nobody,   Nobody, OwnerWrites,   64 << 10,  "",      false, false, false},
    {"roomData/$code",                   Anyone,   Nobody,   Nobody,   Nobody, CreatorWrites, 8 << 10,   "",      true,  false, false},
    {"friendData/$owner/*",              Owner,    Nobody,   Owner,    Owner,  FriendsLink,   1 << 10,   "",      false, false, true},
    {"inviteData/$owner",                Owner,    Nobody,   Nobody,   Nobody, FriendsInvite, 4 << 10,   "",      false, false, false},
    {"scores/$board/GuestWmtfBv6795",    SignedIn, Nobody,   SignedIn, Nobody, AnyoneScores,  1 << 10,   "crown", false, true,  false},
    {"scores/$board/$owner",             SignedIn, Nobody,   SignedIn, Nobody, OwnerScores,   1 << 10,   "crown", false, false, false},
};
// clang-format on

const std::vector<Path>& Patterns() {
    static const std::vector<Path> patterns = [] {
        std::vector<Path> parsed;
        for (const Rule& rule : kRules) parsed.push_back(ParsePath(rule.pattern));
        return parsed;
    }();
    return patterns;
}

bool Fits(std::string_view step, std::string_view key) {
    if (step == "$code")
        return key.size() == 6 && std::ranges::all_of(key, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (step == "$board") return std::ranges::find(kBoards, key) != std::end(kBoards);
    return step == "*" || step == "$owner" || step == key;
}

}  // namespace

Place::Place(PathView path) : path(path) {
    for (std::size_t i = 0; i < Patterns().size(); ++i) {
        const Path& pattern = Patterns()[i];
        const std::size_t shared = std::min(path.size(), pattern.size());
        if (shared + 1 < pattern.size()) continue;
        if (!std::ranges::equal(PathView(pattern).first(shared), path.first(shared), Fits)) continue;

        rule = &kRules[i];
        recordDepth = pattern.size();
        const std::size_t ownerStep = std::ranges::find(pattern, "$owner") - pattern.begin();
        if (ownerStep < shared) owner = path[ownerStep];
        return;
    }
    Deny();
}

bool Place::Admits(Who who, std::string_view userId) const {
    return who == Anyone || (!userId.empty() && (who == SignedIn || (who == Owner && userId == owner)));
}

bool IsWaitingRequest(const Json& link) {
    return !link.IsNull() && !IsAccepted(link);
}

std::string HolderOf(std::string_view userId, std::string_view peer) {
    return userId.empty() ? fmt::format("@{}", peer) : std::string(userId);
}

std::vector<Path> PatternsOwnedBy(const std::string& userId) {
    std::vector<Path> owned;
    for (Path pattern : Patterns()) {
        const auto step = std::ranges::find(pattern, "$owner");
        if (step == pattern.end()) continue;
        *step = userId;
        owned.push_back(std::move(pattern));
    }
    return owned;
}

void Deny() {
    throw Failure(ErrorCode::Denied, "Permission denied.");
}

}  // namespace backend
