/*
 * Keeps the back-end's sign-in state and the local guest mode in step. Calls such as LoginFirebase
 * or SignOut start a change, and its outcome comes back through AuthStateChanged, which sorts it
 * into signed out, anonymous or account. IsManualLogout and IsPlayAsGuest carry what led to the
 * change across that gap. Guest and account starts both end in OnLoggedIn, while a sign-out by
 * choice goes to SwitchToGuestData instead. A signed-in account is also watched for a sign-in on
 * another device. InitAuthentication has to run first, as CurrentUser is null until it sets auth.
 */
#include "game/data/account/authentication_manager.h"

#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/user_database.h"
#include "game/data/local/core_data.h"
#include "game/data/records/scalar_conversion.h"
#include "game/foundation/string_utils.h"
#include "game/kit/loading_events.h"
#include "game/kit/notification_controller.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scenes.h"

namespace game::data {
namespace {

constexpr char kDefaultGuestName[] = "PlayerName";

// Throws for AuthType::None and AuthType::Apple. LoginFirebase and LinkAnymousAccount build the
// credential before they start a routine, so the exception reaches their caller.
cloud::Credential CredentialOf(AuthType type, const std::string& token) {
    if (type == AuthType::Facebook) return {cloud::Provider::Social, token};
    if (type == AuthType::Google) return {cloud::Provider::Platform, token};
    throw std::invalid_argument("authType: nobody signs in with " + EnumName(type));
}

void StoreGuestName(const std::string& name) {
    Preferences::Instance().SetString(StringUtils::PLAYERPREFS_GUEST_PLAYER_NAME, name);
    Preferences::Instance().Save();
}

void CompleteSignInStep() {
    LoadingEvents::Instance().onShowLoading();
    LoadingEvents::Instance().onCompleteStep();
}

}  // namespace

void AuthenticationManager::InitAuthentication() {
    if (auth) return;
    auth = &cloud::Auth::Instance();
    CoreAnalytic::LogFirstTimeEvent("first_flow_init_authentication");
    Log::Info("Auth init ok");
    auth->onStateChanged.Subscribe(this, &AuthenticationManager::AuthStateChanged);
    Runtime::Current().onQuit.Subscribe(this, &AuthenticationManager::Unbind);
    CoreAnalytic::LogFirstTimeEvent("first_flow_init_authentication_after");
    // Called directly once, so that a stored sign-in, or the lack of one, is handled without
    // waiting for a change to be reported.
    AuthStateChanged();
}

void AuthenticationManager::Unbind() {
    if (auth) auth->onStateChanged.Unsubscribe(this);
    // With auth null, CurrentUser returns null and a later InitAuthentication would subscribe
    // afresh.
    auth = nullptr;
    StopWatchingDevice();
}

const cloud::User* AuthenticationManager::CurrentUser() const {
    return auth && auth->CurrentUser() ? &*auth->CurrentUser() : nullptr;
}

std::string AuthenticationManager::GetGuestName() const {
    return Preferences::Instance().GetString(StringUtils::PLAYERPREFS_GUEST_PLAYER_NAME);
}

void AuthenticationManager::AuthStateChanged() {
    if (!CurrentUser()) return OnSignedOut();
    // A copy, because MigrateAnonymousUser signs this user out while it still holds the reference.
    const cloud::User current = *CurrentUser();
    // A repeated report of the same user must not start the sign-in steps again. OnSignedOut
    // clears the stored id, so the same account is taken up anew after a sign-out.
    if (current.id == user) return;
    user = current.id;
    current.IsAnonymous() ? MigrateAnonymousUser(current) : OnAccountSignedIn(current);
}

void AuthenticationManager::OnSignedOut() {
    user.clear();
    StopWatchingDevice();
    // Reading the flag also resets it, so it answers for a single sign-out. A sign-out by choice
    // loads the guest records without raising OnLoggedIn. Otherwise, as on a first start with no
    // stored user, LoginAsGuest runs the full start, unless a guest is already playing.
    if (std::exchange(IsManualLogout, false)) {
        if (GetGuestName().empty()) StoreGuestName(kDefaultGuestName);
        FirebasePlayer::Instance().SwitchToGuestData();
    } else if (!IsPlayAsGuest) {
        LoginAsGuest();
    }
}

void AuthenticationManager::OnAccountSignedIn(const cloud::User& account) {
    // Guest mode has to end before OnLoggedIn, since Initialize picks guest or account records by
    // this flag.
    if (std::exchange(IsPlayAsGuest, false)) IsCheckLinkingAcc = true;
    // Our accounts have a name where others have an address.
    FirebasePlayer::Instance().email = account.accounts.front().name;
    WatchDevice(account.id);
    CompleteSignInStep();
    // Raised last: loading copies FirebasePlayer's email into the records, so the email has to be
    // set by then.
    OnLoggedIn();
}

// Guests used to be anonymous cloud users. The files of such a user become the guest files, and the user goes.
void AuthenticationManager::MigrateAnonymousUser(const cloud::User& anonymous) {
    CoreData& local = CoreData::Instance();
    // The guest flag is off while the user's own files are read and on while they are saved, which
    // turns them into guest files.
    IsPlayAsGuest = false;
    local.LoadLocalData();
    StoreGuestName(anonymous.displayName.empty() ? kDefaultGuestName : anonymous.displayName);
    IsPlayAsGuest = true;
    local.localPlayerData->Save();
    local.localPlayerUnlockedDatas->Save();
    // Off again before SignOut, whose deletion is meant for the anonymous user's data and not for
    // the guest files just written.
    IsPlayAsGuest = false;
    SignOut(false);
    // SignOut has set this flag, but the player chose nothing. Cleared before the change is
    // reported, it sends OnSignedOut to LoginAsGuest, which raises OnLoggedIn and so gets the
    // guest records loaded.
    IsManualLogout = false;
}

void AuthenticationManager::LoginAsGuest() {
    IsPlayAsGuest = true;
    Preferences::Instance().SetInt(StringUtils::PLAYERPREFS_HAS_LOGIN_GUEST, 1);
    // Keeps a name stored earlier; the default is written only when there is none.
    StoreGuestName(Preferences::Instance().GetString(StringUtils::PLAYERPREFS_GUEST_PLAYER_NAME, kDefaultGuestName));
    CompleteSignInStep();
    OnLoggedIn();
}

void AuthenticationManager::LoginOrLink(AuthType type, const std::string& token) {
    if (!CurrentUser()) return LoginFirebase(type, token);
    if (!CurrentUser()->IsAnonymous()) return;
    Log::Info("Already logged in as guest, link account here");
    LinkAnymousAccount(type, token);
}

void AuthenticationManager::LoginFirebase(AuthType type, const std::string& token) {
    Log::Info("[LoginFirebase] {}", EnumName(type));
    authType = type;
    StartRoutine(IESignIn(CredentialOf(type, token)));
}

void AuthenticationManager::ReSignIn() {
    StartRoutine(IESignIn(credentialToReSignin));
}

// A success is taken up by AuthStateChanged.
Routine AuthenticationManager::IESignIn(cloud::Credential credential) {
    // The credential is a by-value parameter because the routine goes on after the caller's own
    // copy is gone.
    const auto result = co_await cloud::Auth::Instance().SignIn(credential);
    if (result) co_return;
    Log::Error("[LoginFirebase] Fail here: {}", result.GetError().message);
    LoadingEvents::Instance().onHideLoading();
}

void AuthenticationManager::LinkAnymousAccount(AuthType type, const std::string& token) {
    Log::Info("[LinkAnymousAccount] {}", EnumName(type));
    authType = type;
    // Kept in a member because it is needed again after the link attempt: by ReSignIn on success,
    // or by IESwitchToExistingAccount once the player has agreed to switch.
    credentialToReSignin = CredentialOf(type, token);
    StartRoutine(IELink());
}

Routine AuthenticationManager::IELink() {
    if (!co_await cloud::Auth::Instance().Link(credentialToReSignin)) {
        ShowLinkDataPopup([this] { StartRoutine(IESwitchToExistingAccount()); }, {});
        co_return;
    }
    OnSwitchAccount();
    // Signing out belongs in the save's callback, as it drops the very user whose records are
    // being written. It also clears the remembered id, without which AuthStateChanged would ignore
    // a sign-in under the same id.
    UserDatabase::SaveAllDataToFirebase(FirebasePlayer::Instance(), [this] {
        SignOut(false);
        ReSignIn();
    });
}

// The anonymous user is deleted only once the account is reached, so a failed sign-in loses nothing.
Routine AuthenticationManager::IESwitchToExistingAccount() {
    // Read before the sign-in, because afterwards userId() gives the id of the account, and the
    // deletions below would hit that instead.
    const std::string anonymousId = FirebasePlayer::Instance().userId();
    NotificationController::Instance()->ShowLoading();
    if (const auto signedIn = co_await cloud::Auth::Instance().SignIn(credentialToReSignin); !signedIn) {
        NotificationController::Instance()->Hide();
        Log::Error("The switch to the existing account failed: {}", signedIn.GetError().message);
        co_return;
    }
    if (const auto deleted = co_await cloud::Auth::Instance().Delete(anonymousId)) {
        CoreData::Instance().DeleteAllData(anonymousId);
        Log::Info("User deleted successfully.");
    } else {
        // A failed deletion does not stop the switch: the account is already signed in, so its
        // records are loaded all the same. The local files of the anonymous user are then kept
        // too.
        Log::Error("DeleteAsync encountered an error: {}", deleted.GetError().message);
    }
    if (!co_await FirebasePlayer::Instance().Initialize(true)) co_return;
    NotificationController::Instance()->Hide();
    OnSwitchAccount();
}

void AuthenticationManager::ShowLinkDataPopup(std::function<void()> onYes, std::function<void()> onNo) const {
    Log::Info("Show Link ACC");
    NotificationController::Instance()
        ->Initialize()
        .WithNotificationTitle()
        .SetText("This account is already exists. Do you want to switch to this account?")
        .WithCharacter(PopupCharacterType::EMBRASSING)
        .WithGreenButton("Okay", std::move(onYes))
        .WithRedButton("Cancel", std::move(onNo))
        .Show();
}

void AuthenticationManager::WatchDevice(const std::string& userId) {
    StopWatchingDevice();
    cloud::Database* database = FirebaseSDK::GetDatabase();
    if (!database) return;
    // Written before listening starts. Otherwise the first value reported could be the id another
    // device left earlier, and this newer sign-in would be told that it had been replaced.
    UserDatabase::SaveDeviceId(userId, Application::Instance().DeviceId());
    deviceIdReference = database->OnValue(UserDatabase::GetDeviceIdReference(userId), this,
                                          [this](const auto& node) { OnDeviceReported(node); });
}

void AuthenticationManager::StopWatchingDevice() {
    // Ends both halves of the watch: the database listener, and the notice that OnDeviceReported
    // repeats after scene loads.
    deviceIdReference.Remove();
    Scenes::Instance().onLoaded.Unsubscribe(this);
}

void AuthenticationManager::OnDeviceReported(const cloud::Result<cloud::Snapshot>& node) {
    if (!node) return;
    const std::string deviceId = TextForm(node->value);
    // An empty value or this device's own id is no news. If device A signs in and then device B,
    // the record changes from A to B; A sees a foreign id and goes on, while B sees its own and
    // returns here.
    if (deviceId.empty() || deviceId == Application::Instance().DeviceId())
        return Log::Info("new device id: {}", deviceId);
    // Has to come before the subscription below, since it also unsubscribes from onLoaded and
    // would undo it.
    StopWatchingDevice();
    ShowSignedInElsewhere();
    // A notice goes with its scene, and a match changes scenes unasked.
    Scenes::Instance().onLoaded.Subscribe(this, &AuthenticationManager::ShowSignedInElsewhere);
}

// The only button signs out, which also stops the repeats through StopWatchingDevice. The
// account's data is kept, as the other device is using it.
void AuthenticationManager::ShowSignedInElsewhere() {
    NotificationController::Instance()
        ->Initialize()
        .WithNotificationTitle()
        .SetText("Your account has been logged in on another device!")
        .WithCharacter(PopupCharacterType::SAD)
        .WithSingularButton("QUIT", [this] { SignOut(false); })
        .Show();
}

// A guest's name is stored and announced at once, an account's only after the back-end has
// accepted it. With neither, nothing happens.
void AuthenticationManager::UpdateUserProfile(const std::string& newDisplayName, bool showLoading) {
    if (IsPlayAsGuest) {
        StoreGuestName(newDisplayName);
        OnProfileUpdated();
    } else if (CurrentUser()) {
        Log::Info("Update user name to : {}", newDisplayName);
        if (showLoading) NotificationController::Instance()->ShowLoading();
        StartRoutine(IERename(newDisplayName));
    }
}

Routine AuthenticationManager::IERename(std::string name) {
    const auto result = co_await cloud::Auth::Instance().SetDisplayName(name);
    NotificationController::Instance()->Hide();
    if (!result) co_return Log::Error("UpdateUserProfileAsync encountered an error: {}", result.GetError().message);
    Log::Info("User profile updated successfully.");
    OnProfileUpdated();
}

void AuthenticationManager::SignOut(bool isForceDeleteData) {
    // Comes before the user check, so the notice whose button led here closes even when nobody is
    // signed in.
    NotificationController::Instance()->Hide();
    if (!CurrentUser()) return;
    // Subscribers run while CurrentUser still gives the account, so they can finish work that
    // needs its id.
    onSigningOut();
    // Set before the back-end is told, because OnSignedOut reads it to tell this from a sign-out
    // nobody asked for.
    IsManualLogout = true;
    StopWatchingDevice();
    authType = AuthType::None;
    CurrentUser()->IsAnonymous() || isForceDeleteData ? DeleteCurrUserData() : auth->SignOut();
}

void AuthenticationManager::DeleteCurrUserData() {
    // The cloud records are found by the user's id, so they go first; after auth->SignOut there is
    // no id to look up.
    if (CurrentUser()) UserDatabase::DeleteData(CurrentUser()->id);
    CoreData::Instance().DeleteAllData();
    CoreData::Instance().ForgetRecords();
    authType = AuthType::None;
    if (auth) auth->SignOut();
}

}  // namespace game::data
