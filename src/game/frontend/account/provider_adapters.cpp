/*
 * Carries a sign-in from the account dialog to the AuthenticationManager. Login starts a coroutine
 * that waits for the dialog, keeps the account's name and passes the token to the subclass through
 * OnToken; the subclass supplies the provider, the event names and the call that takes the token.
 * UseAccountName works from the kept name, so it has an effect only between a successful sign-in
 * and LogOut.
 */
#include "game/frontend/account/provider_adapters.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/analytics/core_analytic.h"
#include "game/frontend/account/account_dialog.h"
#include "game/frontend/account/login_screen.h"
#include "game/kit/notification_controller.h"

namespace game::frontend {
namespace {

constexpr std::size_t kLongestDisplayName = 12;

// The same failure reads as a failed login while a LoginScreen exists, and as a failed account
// link anywhere else.
void ShowFailureNotice() {
    if (!FindComponent<LoginScreen>()) return NotificationController::Instance()->ShowLinkAccFailedNotification();
    NotificationController::Instance()->ShowLoginFailNotification();
}

}  // namespace

void ProviderAdapter::Login() {
    if (!attempt.IsRunning()) attempt = StartRoutine(IELogin());
}

// Failure has two layers: an outcome without a value gets the notice alone, while a login that
// holds an error is also logged and counted with the failure events.
Routine ProviderAdapter::IELogin() {
    const AccountDialog::Outcome outcome = co_await AccountDialog::Open(kind.provider);
    if (!outcome) co_return ShowFailureNotice();
    const cloud::Result<cloud::ProviderLogin>& login = *outcome;
    if (!login) {
        Log::Error("Got Error: {} {}", EnumName(login.GetError().code), login.GetError().message);
        LogOutcome(kind.failure);
        co_return ShowFailureNotice();
    }
    // Kept before OnToken, so that anything the token sets off can already use this account's
    // name.
    accountName = login->name;
    OnToken(login->credential.token);
    LogOutcome(kind.success);
}

void ProviderAdapter::LogOutcome(Events events) {
    CoreAnalytic::LogFirstTimeEvent(events.firstTime);
    CoreAnalytic::LogEvent(events.everyTime);
}

// "SilverDragon99" becomes "SilverDragon"; a name of 12 or fewer passes unchanged, since substr
// stops at the end.
std::string ProviderAdapter::AsDisplayName(std::string_view accountName) {
    return std::string(accountName.substr(0, kLongestDisplayName));
}

void ProviderAdapter::UseAccountName() const {
    if (accountName.empty()) return;
    AuthenticationManager::Instance().UpdateUserProfile(AsDisplayName(accountName), false);
}

FacebookInit::FacebookInit()
    : ProviderAdapter({.provider = cloud::Provider::Social,
                       .success = {"first_fb_login_success", "login_fb_success"},
                       .failure = {"first_fb_login_failed", "login_fb_failed"}}) {}

void FacebookInit::OnToken(const std::string& token) {
    OnFbLoggedIn();
    AuthenticationManager::Instance().LoginOrLinkFbAccount(token);
}

GoogleInit::GoogleInit()
    : ProviderAdapter({.provider = cloud::Provider::Platform,
                       .success = {"first_gg_login_success", "login_google_success"},
                       .failure = {"first_gg_login_failed", "login_google_failed"}}) {}

void GoogleInit::OnToken(const std::string& token) {
    AuthenticationManager::Instance().LoginOrLinkGoogleAccount(token);
}

}  // namespace game::frontend
