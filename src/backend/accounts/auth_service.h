// Users and their sign-ins. It tells the hub who stands behind a token.
#pragma once

#include <string>
#include <vector>

#include "backend/accounts/account_service.h"
#include "backend/database/database_service.h"

namespace backend {

// Only the profile is sent in answers; the digests stay in the store.
struct StoredUser {
    User profile;
    // Digests of the tokens in use, oldest first; TokenTable keeps at most 16 and drops the front
    // one.
    std::vector<std::string> signIns;
};
BOOST_DESCRIBE_STRUCT(StoredUser, (), (profile, signIns))

class AuthService {
public:
    AuthService(Hub& hub, AccountService& accounts, DatabaseService& database);

private:
    Identity Identify(const std::string& token) const;
    StoredUser UserOf(const Call& call) const;

    Json SignInAnonymously(const Call& call);
    Json SignIn(const Call& call);
    Json Link(const Call& call);
    Json SetDisplayName(const Call& call);
    Json SignOut(const Call& call);
    Json Delete(const Call& call);

    void Attach(StoredUser& user, const Account& account);
    Json Admit(StoredUser user);
    // Takes the sign-in out of the table and ends its listeners, but leaves the user's own list to
    // the caller.
    void Revoke(const std::string& signInId);
    Json Save(const StoredUser& user);

    // Declared before the tables and the limiter, whose initializers use it.
    Hub& hub;
    AccountService& accounts;
    DatabaseService& database;
    Table<StoredUser> users{hub.store, ".users"};
    TokenTable<std::string> signIns{hub.store, ".signIns"};  // each grants a user's id
    RateLimiter anonymousUsers{hub, "auth.anonymousUsers", 20, 60};
};

}  // namespace backend
