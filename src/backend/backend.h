// The whole back-end without its sockets. A new service is one more member, which registers its methods with the hub.
#pragma once

#include <filesystem>
#include <memory>

#include "backend/accounts/auth_service.h"
#include "backend/analytics_service.h"
#include "backend/sessions/game_session_service.h"
#include "backend/shared_rates.h"
#include "backend/site.h"

namespace backend {

struct BackendOptions {
    std::filesystem::path storeFile;  // in memory when left out
    std::string postgres;             // a PostgreSQL server's connection, in place of the file
    std::filesystem::path configFile;
    std::filesystem::path packFolder;
    std::int64_t wifiOnlyAbove = 0;  // bytes
    HashCost hashCost;
    Limits limits;
    std::shared_ptr<const Clock> clock = std::make_shared<RealClock>();
};

// Throws a Storage failure when it cannot be opened.
std::unique_ptr<Store> OpenStore(const BackendOptions& options);

struct Backend {
    // Throws when the store cannot be opened.
    explicit Backend(BackendOptions options) : options(std::move(options)) {}

    const BackendOptions options;
    const std::unique_ptr<Store> store = OpenStore(options);
    const std::unique_ptr<SharedRates> rates = options.postgres.empty() ? nullptr : OpenPostgresRates(options.postgres);
    Hub hub{*store, options.clock, options.limits, rates.get()};
    Site site{options.configFile, options.packFolder, options.wifiOnlyAbove};

    DatabaseService database{hub};
    AccountService accounts{hub, options.hashCost};
    AuthService auth{hub, accounts, database};
    AnalyticsService analytics{hub};
    // Its processes must be told where the back-end listens, so whoever serves it adds this, and ticks it.
    std::optional<GameSessionService> gameSessions;
};

}  // namespace backend
