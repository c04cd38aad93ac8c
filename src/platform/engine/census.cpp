/*
 * Gathers the entries passed to Enter in one shared list behind a mutex and hands out sorted
 * copies of it.
 */
#include "platform/engine/census.h"

#include <algorithm>
#include <mutex>

#include <boost/core/demangle.hpp>

#include "platform/engine/component.h"

namespace platform::engine {
namespace {

struct Entries {
    std::mutex mutex;
    std::vector<CensusEntry> list;
};

Entries& TheEntries() {
    // Built on first use, since Enter runs during static initialisation, when an ordinary global
    // of this file might not exist yet.
    static Entries entries;
    return entries;
}

}  // namespace

std::vector<CensusEntry> Census() {
    Entries& entries = TheEntries();
    std::vector<CensusEntry> sorted;
    {
        const std::scoped_lock lock(entries.mutex);
        // Copied under the lock and sorted outside it, so callers own their list.
        sorted = entries.list;
    }
    std::ranges::sort(sorted, {}, &CensusEntry::name);
    return sorted;
}

namespace census {

std::string FullName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

bool Enter(std::string name, std::unique_ptr<Component> (*make)()) {
    Entries& entries = TheEntries();
    const std::scoped_lock lock(entries.mutex);
    entries.list.push_back({std::move(name), make});
    return true;
}

}  // namespace census
}  // namespace platform::engine
