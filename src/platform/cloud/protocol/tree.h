// Paths and values of the realtime database, as both ends understand them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json.h"

namespace platform::cloud {

using Path = std::vector<std::string>;
using PathView = std::span<const std::string>;

inline constexpr std::size_t kMaxKeySize = 128;
inline constexpr std::size_t kMaxTreeDepth = 24;  // of a path and the value at it together
inline constexpr std::size_t kMaxUpdatePaths = 1000;

// Whether a text can be one step of a path: not empty, not too long, no slash and no control character.
bool IsValidKey(std::string_view key);
// Splits "a/b/c". Throws a Failure on a bad key or too many of them.
Path ParsePath(std::string_view text);
std::string JoinPath(PathView path);
// Also true of equal paths.
bool IsWithin(PathView path, PathView ancestor);

// Stands for the server's time, in milliseconds since 1970, anywhere in a written value.
Json ServerTimestamp();

// A value as the tree keeps it: time stamps filled in, null members and empty objects gone. Arrays are kept whole and
// no path leads into one. Throws a Failure on a bad key, or when it would reach too deep from `depth`.
Json Normalise(const Json& value, std::size_t depth, std::int64_t now);

// Null when nothing is there. It may be `tree` itself, so it lives no longer than that.
const Json& ValueAt(const Json& tree [[clang::lifetimebound]], PathView path);
// Null removes, and takes along the parents that it leaves empty.
void SetValueAt(Json& tree, PathView path, Json value);

// One write: the whole value at a path.
struct Change {
    Path path;
    Json value;
};

// Reads an update, an object of paths and values, into normalised changes in the order of their paths. Throws a
// Failure.
std::vector<Change> ParseChanges(const Json& valuesByPath, std::int64_t now);

// Brings `tree`, which is the value at `root`, up to date with a change made anywhere.
void ApplyChange(Json& tree, PathView root, const Change& change);

}  // namespace platform::cloud
