// Who is signed in on this device. The sign-in is stored, so it is there at once after a restart, online or not.
#pragma once

#include <optional>
#include <string>

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/accounts.h"

namespace platform::cloud {

// What an account dialog calls to get a credential. An error's message is written for the player.
struct ProviderAccounts {
    static Answer<ProviderLogin> Create(Provider provider, std::string name, std::string password);
    static Answer<ProviderLogin> LogIn(Provider provider, std::string name, std::string password);
};

class Auth final : public System {
public:
    static Auth& Instance();

    Auth();

    const std::optional<User>& CurrentUser() const { return user; }
    // Another user is signed in, or none is: also when the server no longer knows the stored one. Never raised inside
    // a call, and always before that call's answer is delivered.
    Event<> onStateChanged;

    Answer<User> SignInAnonymously();
    // The account's user, who is made on its first sign-in.
    Answer<User> SignIn(const Credential& credential);
    // Gives the account to the current user. AlreadyExists when it is another user's.
    Answer<User> Link(const Credential& credential);
    Answer<User> SetDisplayName(const std::string& name);

    // CurrentUser is empty at once. Writes made before it still go through.
    void SignOut();
    // Deletes a user with their records: the current one, who is signed out, or the anonymous one whom the last
    // sign-in replaced.
    Answer<> Delete(const std::string& userId);

    void OnPhase(Phase phase) override;

private:
    Answer<User> Enter(std::string method, Json arguments);
    Answer<User> Amend(std::string method, Json arguments);
    void Become(std::optional<SignedIn> signedIn);
    void Revoke();
    void Save() const;
    void AnnounceChange();

    Connection& connection = Connection::Instance();
    std::optional<User> user;
    std::optional<SignedIn> replacedAnonymous;
    bool changed = false;
};

}  // namespace platform::cloud
