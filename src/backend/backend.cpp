/*
 * Picks the store: a PostgreSQL connection, when given, wins over the file even if both are set.
 */
#include "backend/backend.h"

#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"

namespace backend {

std::unique_ptr<Store> OpenStore(const BackendOptions& options) {
    if (!options.postgres.empty()) return OpenPostgresStore(options.postgres);
    return OpenSqliteStore(options.storeFile);
}

}  // namespace backend
