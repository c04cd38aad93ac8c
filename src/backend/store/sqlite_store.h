// The store of a single node: one SQLite file in WAL mode, synced at every commit.
#pragma once

#include <filesystem>
#include <memory>

#include "backend/store/store.h"

namespace backend {

// With an empty path it lives in memory. Throws a Storage failure when the file cannot be opened.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace backend
