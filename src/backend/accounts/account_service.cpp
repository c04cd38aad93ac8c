#include "backend/accounts/account_service.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace backend {
namespace {

constexpr auto kCredentialLife = std::chrono::hours(1);

std::string KeyOf(const LinkedAccount& identity) {
    std::string name = identity.name;
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return EnumName(identity.provider) + "/" + name;
}

void CheckNewAccount(const PasswordAttempt& attempt) {
    if (!ParseEnum<Provider>(EnumName(attempt.provider)))
        throw Failure(ErrorCode::Invalid, "There is no such provider.");

    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    const std::string& name = attempt.name;
    if (name.size() < kMinAccountName || name.size() > kMaxAccountName || !std::ranges::all_of(name, allowed)) {
        throw Failure(ErrorCode::Invalid, fmt::format("A name is {} to {} letters and digits, with no spaces.",
                                                      kMinAccountName, kMaxAccountName));
    }
    if (attempt.password.size() < kMinPassword || attempt.password.size() > kMaxPassword) {
        throw Failure(ErrorCode::Invalid,
                      fmt::format("A password is {} to {} characters.", kMinPassword, kMaxPassword));
    }
}

// What an unknown name's password is checked against, with the cost of a real one.
std::string HashOfNobody(HashCost cost) {
    std::optional<std::string> hash = HashPassword(NewToken(), cost);
    if (!hash) throw std::runtime_error("there is not enough memory for a password hash");
    return std::move(*hash);
}

[[noreturn]] void RefuseLogIn() {
    throw Failure(ErrorCode::Unauthenticated, "Wrong name or password.");
}

}  // namespace

AccountService::AccountService(Hub& hub, HashCost cost) : hub(hub), cost(cost), unknownHash(HashOfNobody(cost)) {
    hub.HandleSlowly(method::kCreateAccount, std::bind_front(&AccountService::Create, this));
    hub.HandleSlowly(method::kLogIn, std::bind_front(&AccountService::LogIn, this));
}

Account AccountService::Check(const Credential& credential) const {
    const std::optional<CredentialGrant> grant = credentials.Find(Sha256(credential.token));
    if (!grant || grant->account.provider != credential.provider ||
        grant->expiresAt < UnixMilliseconds(hub.clock->Utc())) {
        throw Failure(ErrorCode::Unauthenticated, "The log-in has expired. Please log in again.");
    }
    return accounts.Get(KeyOf(grant->account)).value();
}

Account AccountService::Redeem(const Credential& credential) {
    Account account = Check(credential);
    const std::string digest = Sha256(credential.token);
    credentials.Revoke(digest);
    std::erase(account.credentials, digest);
    accounts.Put(KeyOf(account.identity), account);
    return account;
}

void AccountService::SetUser(const LinkedAccount& identity, std::string userId) {
    Account account = accounts.Get(KeyOf(identity)).value();
    account.userId = std::move(userId);
    accounts.Put(KeyOf(identity), account);
}

Hub::Job AccountService::Create(const Call& call) {
    const auto attempt = call.Arguments<PasswordAttempt>();
    const LinkedAccount identity{attempt.provider, attempt.name};
    CheckNewAccount(attempt);
    creations.TakeUnlessLocal(call.peer);
    CheckFree(identity);

    const auto hash = std::make_shared<std::optional<std::string>>();
    return {.work = [hash, password = attempt.password, cost = cost] { *hash = HashPassword(password, cost); },
            .finish =
                [this, hash, identity] {
                    if (!*hash) throw Failure(ErrorCode::Throttled, "The server is busy. Please try again.");
                    // Somebody else may have been quicker.
                    CheckFree(identity);
                    return Admit({identity, **hash});
                }};
}

// An attempt counts as failed until it is proved right, so that sending many at once gains nothing. An account's
// failures are counted for each address that they come from, so that a stranger's guesses never lock its owner out.
// An unknown name is treated as a known one, down to the work of its hash, so that neither the time of the answer
// nor the throttling tells which names exist.
Hub::Job AccountService::LogIn(const Call& call) {
    const auto attempt = call.Arguments<PasswordAttempt>();
    failuresByPeer.Take(call.peer);
    // No account has a longer name, and its key would only take room.
    if (attempt.name.size() > kMaxAccountName) RefuseLogIn();
    const std::string key = KeyOf({attempt.provider, attempt.name});
    const std::string guess = key + " from " + call.peer;
    failuresByAccountAndPeer.Take(guess);
    const std::optional<Account> account = accounts.Get(key);

    const auto right = std::make_shared<bool>(false);
    return {.work = [right, password = attempt.password, hash = account ? account->passwordHash : unknownHash,
                     known = account.has_value()] { *right = VerifyPassword(password, hash) && known; },
            .finish =
                [this, right, key, guess, peer = call.peer] {
                    if (!*right) RefuseLogIn();
                    failuresByPeer.GiveBack(peer);
                    failuresByAccountAndPeer.GiveBack(guess);
                    return Admit(accounts.Get(key).value());
                }};
}

void AccountService::CheckFree(const LinkedAccount& identity) const {
    if (accounts.Get(KeyOf(identity))) throw Failure(ErrorCode::AlreadyExists, "That name is taken.");
}

Json AccountService::Admit(Account account) {
    const CredentialGrant grant{account.identity, UnixMilliseconds(hub.clock->Utc() + kCredentialLife)};
    std::string token = credentials.Issue(grant, account.credentials);
    accounts.Put(KeyOf(account.identity), account);
    return ToJson(ProviderLogin{{account.identity.provider, std::move(token)}, account.identity.name});
}

}  // namespace backend
