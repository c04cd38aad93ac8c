/*
 * Keeps up to 256 values by path for one owner, as entries that never overlap. Find reads out of
 * the entry that contains a path; Learn updates that entry or adds a new one. Only Learn counts as
 * use.
 */
#include "platform/cloud/database/cache.h"

#include <algorithm>

#include "platform/cloud/protocol/messages.h"

namespace platform::cloud {
namespace {

constexpr std::size_t kMaxEntries = 256;

auto Covers(PathView path) {
    return [path](const Cache::Entry& entry) { return IsWithin(path, entry.path); };
}

}  // namespace

Cache::Cache(const std::string& token) {
    SetOwner(token);
}

void Cache::SetOwner(const std::string& token) {
    std::string owner = Sha256(token);
    if (owner == content.owner) return;
    // Dropping an empty cache leaves nothing worth writing.
    changed |= !content.entries.empty();
    content = {.owner = std::move(owner)};
}

Json Cache::Find(PathView path) const {
    const auto entry = std::ranges::find_if(content.entries, Covers(path));
    // An entry at "a/b" also answers for "a/b/c": its own two steps are cut off and "c" is looked
    // up in its value.
    return entry == content.entries.end() ? Json() : ValueAt(entry->value, path.subspan(entry->path.size()));
}

void Cache::Learn(const Change& change) {
    std::vector<Entry>& entries = content.entries;
    if (const auto entry = std::ranges::find_if(entries, Covers(change.path)); entry != entries.end()) {
        // Compared before ApplyChange overwrites the old value.
        changed |= Find(change.path) != change.value;
        ApplyChange(entry->value, entry->path, change);
        std::rotate(entry, entry + 1, entries.end());
        return;
    }
    // Learning "a" replaces the entries "a/b" and "a/c", which its value now includes.
    changed |= std::erase_if(entries, [&](const Entry& entry) { return IsWithin(entry.path, change.path); }) > 0;
    if (change.value.IsNull()) return;
    if (entries.size() >= kMaxEntries) entries.erase(entries.begin());
    entries.push_back({change.path, change.value});
    changed = true;
}

void Cache::SaveChanges() {
    if (std::exchange(changed, false)) file.Save(ToJson(content));
}

}  // namespace platform::cloud
