/*
 * Answers the hub's calls for signing in and out, linking accounts, naming and deleting users, and
 * resolves tokens to users. SignInAnonymously and SignIn end in Admit, which issues a token and
 * stores the user. Link, SetDisplayName and SignOut load a copy through UserOf, edit it and write
 * it back whole with Save. The tie between a user and an account is kept on both sides, and Attach
 * sets both.
 */
#include "backend/accounts/auth_service.h"

#include <algorithm>

namespace backend {
namespace {

constexpr std::size_t kMaxDisplayName = 128;  // bytes

}  // namespace

AuthService::AuthService(Hub& hub, AccountService& accounts, DatabaseService& database)
    : hub(hub), accounts(accounts), database(database) {
    hub.identify = std::bind_front(&AuthService::Identify, this);
    hub.placeOfToken = [this](const std::string& token) { return signIns.PlaceOf(Sha256(token)); };
    hub.placeOfSignIn = [this](const std::string& signInId) { return signIns.PlaceOf(signInId); };
    hub.Handle(method::kSignInAnonymously, std::bind_front(&AuthService::SignInAnonymously, this));
    hub.Handle(method::kSignIn, std::bind_front(&AuthService::SignIn, this));
    hub.Handle(method::kLink, std::bind_front(&AuthService::Link, this));
    hub.Handle(method::kGetUser, [this](const Call& call) { return ToJson(UserOf(call).profile); });
    hub.Handle(method::kSetDisplayName, std::bind_front(&AuthService::SetDisplayName, this));
    hub.Handle(method::kSignOut, std::bind_front(&AuthService::SignOut, this));
    hub.Handle(method::kDeleteUser, std::bind_front(&AuthService::Delete, this));
}

Identity AuthService::Identify(const std::string& token) const {
    std::string signInId = Sha256(token);
    std::optional<std::string> userId = signIns.Find(signInId);
    if (!userId) throw Failure(ErrorCode::BadToken, "You are no longer signed in.");
    return {std::move(*userId), std::move(signInId)};
}

StoredUser AuthService::UserOf(const Call& call) const {
    if (call.caller.userId.empty()) throw Failure(ErrorCode::Unauthenticated, "Nobody is signed in.");
    // value() counts on a stored user behind the sign-in, so Delete revokes the sign-ins before it
    // removes the record.
    return users.Get(call.caller.userId).value();
}

Json AuthService::SignInAnonymously(const Call& call) {
    anonymousUsers.TakeUnlessLocal(call.peer);
    return Admit({.profile = {.id = NewUserId()}});
}

Json AuthService::SignIn(const Call& call) {
    const Account account = accounts.Redeem(call.Arguments<Credential>());
    if (!account.userId.empty()) return Admit(users.Get(account.userId).value());

    StoredUser user{.profile = {.id = NewUserId()}};
    Attach(user, account);
    return Admit(std::move(user));
}

Json AuthService::Link(const Call& call) {
    StoredUser user = UserOf(call);
    const Account account = accounts.Check(call.Arguments<Credential>());
    // Linking the same account twice succeeds and changes nothing. This must precede the next
    // test, which refuses an account that has a user.
    if (account.userId == user.profile.id) return ToJson(user.profile);
    if (!account.userId.empty()) throw Failure(ErrorCode::AlreadyExists, "That account belongs to another player.");
    if (std::ranges::count(user.profile.accounts, account.identity.provider, &LinkedAccount::provider) > 0) {
        throw Failure(ErrorCode::Invalid, "You already have an account of that kind.");
    }
    Attach(user, account);
    return Save(user);
}

Json AuthService::SetDisplayName(const Call& call) {
    StoredUser user = UserOf(call);
    const auto name = call.Arguments<std::string>();
    // As a signed char, a UTF-8 byte such as 0xC3 would be -61 and count as a control character;
    // unsigned it is 195 and passes.
    if (name.size() > kMaxDisplayName || std::ranges::any_of(name, [](unsigned char c) { return c < ' '; })) {
        throw Failure(ErrorCode::Invalid, "That name is too long or has a forbidden character.");
    }
    user.profile.displayName = name;
    return Save(user);
}

Json AuthService::SignOut(const Call& call) {
    StoredUser user = UserOf(call);
    Revoke(call.caller.signInId);
    std::erase(user.signIns, call.caller.signInId);
    Save(user);
    return {};
}

Json AuthService::Delete(const Call& call) {
    // Listed with the user's own record, in one round trip to a store on a server.
    if (!call.caller.userId.empty()) database.ListAheadRecordsOf(call.caller.userId);
    const StoredUser user = UserOf(call);
    // Revoke also drops the updates that these sign-ins left to be made when their connections
    // end, so they are not written after the records are erased.
    for (const std::string& signInId : user.signIns) Revoke(signInId);
    // The accounts outlive the user: with the id emptied, the next sign-in with one starts a new
    // user.
    for (const LinkedAccount& account : user.profile.accounts) accounts.SetUser(account, "");
    database.EraseRecordsOf(user.profile.id);
    users.Remove(user.profile.id);
    return {};
}

// The account's side is stored at once, but the user changes only in memory, so the caller must
// save it. A display name already chosen stays.
void AuthService::Attach(StoredUser& user, const Account& account) {
    accounts.SetUser(account.identity, user.profile.id);
    user.profile.accounts.push_back(account.identity);
    if (user.profile.displayName.empty()) user.profile.displayName = account.identity.name;
}

Json AuthService::Admit(StoredUser user) {
    const std::vector<std::string> before = user.signIns;
    std::string token = signIns.Issue(user.profile.id, user.signIns);
    // Issue adds one digest and drops the oldest at 16. From 3 the list grows to 4 and nobody is
    // cut off; from 16 it stays at 16, so before.front() has lost its sign-in and its listeners
    // end.
    if (before.size() == user.signIns.size()) database.EndListenersOf(before.front());
    Save(user);
    return ToJson(SignedIn{user.profile, std::move(token)});
}

void AuthService::Revoke(const std::string& signInId) {
    signIns.Revoke(signInId);
    database.EndListenersOf(signInId);
}

Json AuthService::Save(const StoredUser& user) {
    users.Put(user.profile.id, user);
    return ToJson(user.profile);
}

}  // namespace backend
