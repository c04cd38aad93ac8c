/*
 * Parses paths, cleans written values and applies them to a JSON tree in which null means absence.
 * ParseChanges turns an update into changes by way of ParsePath and Normalise, and ApplyChange
 * then brings a copy of any part of the tree up to date through SetValueAt or ValueAt. The
 * functions share no state; bad input ends in a Failure before any tree is touched.
 */
#include "platform/cloud/protocol/tree.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/cloud/protocol/result.h"

namespace platform::cloud {
namespace {

constexpr char kServerValueKey[] = ".sv";

void CheckKey(std::string_view key) {
    if (!IsValidKey(key)) throw Failure(ErrorCode::Invalid, "A key is empty, too long or has a forbidden character.");
}

void CheckDepth(std::size_t depth) {
    if (depth > kMaxTreeDepth) throw Failure(ErrorCode::TooLarge, "The value or its path is too deep.");
}

}  // namespace

bool IsValidKey(std::string_view key) {
    // As a signed char, a UTF-8 byte from 0x80 up would count as less than a space and be refused.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/'; };
    return !key.empty() && key.size() <= kMaxKeySize && std::ranges::none_of(key, forbidden);
}

// For "a/b" it takes "a", drops two characters, then takes "b", which is all that is left, and
// returns. "a/" leaves an empty last key, which throws as an empty text does, so a returned path
// has at least one key.
Path ParsePath(std::string_view text) {
    Path path;
    for (;;) {
        const std::string_view key = text.substr(0, text.find('/'));
        CheckKey(key);
        path.emplace_back(key);
        CheckDepth(path.size());
        if (key.size() == text.size()) return path;
        text.remove_prefix(key.size() + 1);
    }
}

std::string JoinPath(PathView path) {
    return fmt::format("{}", fmt::join(path, "/"));
}

bool IsWithin(PathView path, PathView ancestor) {
    return path.size() >= ancestor.size() && std::ranges::equal(path.first(ancestor.size()), ancestor);
}

Json ServerTimestamp() {
    return Json::Members{{kServerValueKey, "timestamp"}};
}

// `depth` starts as the length of the value's path: below a path of 20 keys, four more levels fit.
// Emptiness travels upwards, so {"a":{"b":null}} loses "b", then "a", and comes back as null.
Json Normalise(const Json& value, std::size_t depth, std::int64_t now) {
    CheckDepth(depth);
    if (value.IsArray()) {
        Json::Array items;
        // An empty object keeps its place in a list.
        for (const Json& item : value.AsArray()) {
            Json kept = Normalise(item, depth + 1, now);
            items.push_back(kept.IsNull() && item.IsObject() ? Json(Json::Members{}) : std::move(kept));
        }
        return items;
    }
    if (!value.IsObject()) return value;
    // Only an object equal to the whole marker becomes the time. With a second member beside it,
    // it is kept as ordinary data.
    if (value.Find(kServerValueKey) && value == ServerTimestamp()) return now;

    Json::Members members;
    for (const auto& [key, member] : value.AsObject()) {
        CheckKey(key);
        Json kept = Normalise(member, depth + 1, now);
        if (!kept.IsNull()) members.emplace_back(key, std::move(kept));
    }
    return members.empty() ? Json() : Json(std::move(members));
}

const Json& ValueAt(const Json& tree, PathView path) {
    static const Json absent;
    // The declaration is lifetimebound, which the compiler holds its callers to.
    if (path.empty()) return tree;  // NOLINT(bugprone-return-const-ref-from-parameter)
    const Json* child = tree.Find(path.front());
    return child ? ValueAt(*child, path.subspan(1)) : absent;
}

void SetValueAt(Json& tree, PathView path, Json value) {
    if (path.empty()) {
        tree = std::move(value);
        return;
    }
    // Removing what is not there must change nothing. Going on would turn a plain value on the way
    // into an object and lose it.
    if (value.IsNull() && !tree.Find(path.front())) return;
    if (!tree.IsObject()) tree = Json::Members{};

    Json& child = tree[path.front()];
    SetValueAt(child, path.subspan(1), std::move(value));
    if (child.IsNull()) tree.Erase(path.front());
    // Null tells the caller one level up to erase this node too. Removing "a/b" from {"a":{"b":1}}
    // thus leaves null, not {"a":{}}.
    if (tree.AsObject().empty()) tree = nullptr;
}

// With `root` "a/b", a change at "a/b/c" sets "c" within `tree`, one at "a" replaces `tree` by the
// "b" of its value, or by null if it has none, and one at "x" does nothing.
void ApplyChange(Json& tree, PathView root, const Change& change) {
    if (IsWithin(change.path, root)) {
        SetValueAt(tree, PathView(change.path).subspan(root.size()), change.value);
    } else if (IsWithin(root, change.path)) {
        tree = ValueAt(change.value, root.subspan(change.path.size()));
    }
}

std::vector<Change> ParseChanges(const Json& valuesByPath, std::int64_t now) {
    if (!valuesByPath.IsObject()) throw Failure(ErrorCode::Invalid, "An update is an object of paths and values.");
    if (valuesByPath.AsObject().size() > kMaxUpdatePaths) {
        throw Failure(ErrorCode::TooLarge, "The update has too many paths.");
    }
    std::vector<Change> changes;
    for (const auto& [text, value] : valuesByPath.AsObject()) {
        Path path = ParsePath(text);
        Json kept = Normalise(value, path.size(), now);
        changes.push_back({std::move(path), std::move(kept)});
    }
    // Paths compare key by key, which puts whatever lies within a path directly after it, so
    // checking neighbours is enough. Sorted as text, "a-b" would come between "a" and "a/b" and
    // hide the clash.
    std::ranges::sort(changes, {}, &Change::path);
    const auto nested = [](const Change& outer, const Change& next) { return IsWithin(next.path, outer.path); };
    if (std::ranges::adjacent_find(changes, nested) != changes.end()) {
        throw Failure(ErrorCode::Invalid, "One path of the update lies within another.");
    }
    return changes;
}

}  // namespace platform::cloud
