// The store on a PostgreSQL server, for a back-end that outgrows one file. Every commit is durable on the server.
#pragma once

#include <memory>
#include <string>

#include "backend/store/store.h"

namespace backend {

// `connection` is what the server's client library takes: a URL or key=value pairs. Throws a Storage failure when the
// server cannot be reached. A connection lost later fails the calls it breaks, and the next call connects again.
std::unique_ptr<Store> OpenPostgresStore(const std::string& connection);

}  // namespace backend
