// Who plays on this device: a local guest, with only the guest files, or the owner of an account on the back-end.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/prelude.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/database.h"

namespace game::data {

// Facebook stands for the back-end's social accounts and Google for its platform accounts.
BOOST_DEFINE_ENUM_CLASS(AuthType, None, Facebook, Google, Apple)

class AuthenticationManager : public Actor {
public:
    static AuthenticationManager& Instance() { return Service<AuthenticationManager>(); }

    // Restores the stored sign-in, or starts a guest, at once.
    void InitAuthentication();

    // Null for a guest.
    const cloud::User* CurrentUser() const;
    bool IsGuest() const { return IsPlayAsGuest; }
    std::string GetGuestName() const;

    void LoginAsGuest();
    // Signs in with a provider's token, or links an anonymous user to it. Nothing while an account is signed in.
    void LoginOrLinkFbAccount(const std::string& tokenString) { LoginOrLink(AuthType::Facebook, tokenString); }
    void LoginOrLinkGoogleAccount(const std::string& token) { LoginOrLink(AuthType::Google, token); }
    void LoginFirebase(AuthType type, const std::string& token);
    void LinkAnymousAccount(AuthType type, const std::string& token);
    void ReSignIn();
    void ForgetCredential() { credentialToReSignin = {}; }
    // Asks whether to switch to the account's progress. Each action must close the notice itself.
    void ShowLinkDataPopup(std::function<void()> onYes, std::function<void()> onNo) const;

    void UpdateUserProfile(const std::string& newDisplayName, bool showLoading);

    // The device goes on as a guest from the next frame. An anonymous user's data is always deleted.
    void SignOut(bool isForceDeleteData);
    // Deletes the current user's cloud records and local files, and signs out.
    void DeleteCurrUserData();

    bool IsPlayAsGuest = false;
    // A guest has just signed in. The home screen clears it, and offers to keep the guest's progress.
    bool IsCheckLinkingAcc = false;
    AuthType authType = AuthType::None;  // of the current or the last attempt

    // A sign-in or a guest start is complete; the player's records are loaded next.
    Event<> OnLoggedIn;
    // By the player's choice, while the account is still the current user.
    Event<> onSigningOut;
    Event<> OnProfileUpdated;
    Event<> OnSwitchAccount;

private:
    void AuthStateChanged();
    void OnSignedOut();
    void OnAccountSignedIn(const cloud::User& account);
    void MigrateAnonymousUser(const cloud::User& anonymous);
    void LoginOrLink(AuthType type, const std::string& token);
    Routine IESignIn(cloud::Credential credential);
    Routine IELink();
    Routine IESwitchToExistingAccount();
    Routine IERename(std::string name);
    void WatchDevice(const std::string& userId);
    void OnDeviceReported(const cloud::Result<cloud::Snapshot>& node);
    void StopWatchingDevice();
    void ShowSignedInElsewhere();
    void Unbind();

    cloud::Auth* auth = nullptr;
    std::string user;  // the id of the last user whose sign-in was processed
    cloud::Credential credentialToReSignin;
    cloud::Listener deviceIdReference;
    bool IsManualLogout = false;
};

}  // namespace game::data
