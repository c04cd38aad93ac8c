// Name-and-password accounts, one namespace for each provider. Knowing the password earns a credential.
#pragma once

#include <string>
#include <vector>

#include "backend/accounts/token_table.h"
#include "backend/hub.h"
#include "backend/rate_limiter.h"
#include "platform/cloud/protocol/accounts.h"

namespace backend {

struct Account {
    LinkedAccount identity;
    std::string passwordHash;
    std::string userId;  // empty until it first signs in or is linked
    std::vector<std::string> credentials;
};
BOOST_DESCRIBE_STRUCT(Account, (), (identity, passwordHash, userId, credentials))

struct CredentialGrant {
    LinkedAccount account;
    std::int64_t expiresAt = 0;
};
BOOST_DESCRIBE_STRUCT(CredentialGrant, (), (account, expiresAt))

class AccountService {
public:
    AccountService(Hub& hub, HashCost cost);

    // Both throw an Unauthenticated failure on a forged, expired or redeemed credential. Only redeeming uses it up:
    // the game links an account and then signs in with the same credential.
    Account Check(const Credential& credential) const;
    Account Redeem(const Credential& credential);
    void SetUser(const LinkedAccount& identity, std::string userId);

private:
    Hub::Job Create(const Call& call);
    Hub::Job LogIn(const Call& call);
    void CheckFree(const LinkedAccount& identity) const;
    Json Admit(Account account);

    Hub& hub;
    HashCost cost;
    std::string unknownHash;
    Table<Account> accounts{hub.store, ".accounts"};
    TokenTable<CredentialGrant> credentials{hub.store, ".credentials"};
    RateLimiter creations{hub, "accounts.creations", 20, 60};
    RateLimiter failuresByPeer{hub, "accounts.failuresByPeer", 20, 15};
    RateLimiter failuresByAccountAndPeer{hub, "accounts.failuresByAccountAndPeer", 8, 30};
};

}  // namespace backend
