/*
 * Connects the sign-in buttons of the login scene and of a separate panel to the Google and
 * Facebook adapters. Both places require a network before a provider's sign-in begins, while the
 * guest login does not ask for one. The panel also has guest data backed up first, and hides when
 * the authentication manager reports a login.
 */
#include "game/frontend/account/login_screen.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/frontend/account/provider_adapters.h"
#include "game/frontend/account/title_card.h"
#include "game/frontend/home/online_gate.h"

namespace game::frontend {

Template LoginScreen::Scene() {
    return {"account/login_scene", [](Object& root) {
                WireTitleCard(root.Find("TitleCard"));
                Object& choices = root.Find("TitleCard/Screen/Choices");
                auto& screen = choices.Add<LoginScreen>();
                // The template's names are neutral: "GameAccount" is the Google button and
                // "SocialAccount" the Facebook one, here and in the panel.
                screen.loginGoogleBtn = choices.Find<Button>("GameAccount");
                screen.loginFbBtn = choices.Find<Button>("SocialAccount");
                screen.loginGuestBtn = choices.Find<Button>("Guest");
            }};
}

void LoginScreen::OnStart() {
    CoreAnalytic::LogFirstTimeEvent("first_flow_login_screen_appear");
    loginGoogleBtn->onClick.Subscribe(this, &LoginScreen::LoginGoogle);
    loginFbBtn->onClick.Subscribe(this, &LoginScreen::LoginFb);
    loginGuestBtn->onClick.Subscribe(this, &LoginScreen::LoginAsGuest);
}

void LoginScreen::LoginGoogle() {
    // The check precedes the events, so a press without a network is not logged as a click.
    if (!RequireNetwork()) return;
    CoreAnalytic::LogFirstTimeEvent("first_flow_login_google_click");
    CoreAnalytic::LogEvent("login_google_click");
    GoogleInit::Instance().GoogleLogin();
}

void LoginScreen::LoginFb() {
    if (!RequireNetwork()) return;
    CoreAnalytic::LogFirstTimeEvent("first_flow_login_fb_click");
    CoreAnalytic::LogEvent("login_fb_click");
    FacebookInit::Instance().FacebookLogin();
}

void LoginScreen::LoginAsGuest() {
    // Disabled at once, so that a second press cannot start another guest login.
    loginGuestBtn->interactable = false;
    CoreAnalytic::LogFirstTimeEvent("first_flow_login_guest_click");
    AuthenticationManager::Instance().LoginAsGuest();
}

Template RequireLoginPanel::Recipe() {
    return {"account/require_login", [](Object& root) {
                auto& panel = root.Add<RequireLoginPanel>();
                panel.loginGoogleButton = root.Find<Button>("Window/GameAccount");
                panel.loginFacebookButton = root.Find<Button>("Window/SocialAccount");
                panel.closeButton = root.Find<Button>("Window/Close");
                // The panel starts out hidden and has to be shown by whoever needs it.
                root.Hide();
            }};
}

void RequireLoginPanel::OnStart() {
    loginFacebookButton->onClick.Subscribe(this, [] {
        if (PrepareSignIn("setting_fb_click")) FacebookInit::Instance().FacebookLogin();
    });
    loginGoogleButton->onClick.Subscribe(this, [] {
        if (PrepareSignIn("setting_google_click")) GoogleInit::Instance().GoogleLogin();
    });
    closeButton->onClick.Subscribe(this, [this] { Hide(); });
    // Hiding hangs on the login event and not on the press, so the panel stays up while a sign-in
    // is still under way.
    AuthenticationManager::Instance().OnLoggedIn.Subscribe(this, [this] { Hide(); });
}

// Shared first half of both buttons; on false the caller must not start the sign-in. Unlike on the
// login screen, the click is logged even without a network.
bool RequireLoginPanel::PrepareSignIn(const std::string& clickEvent) {
    CoreAnalytic::LogEvent(clickEvent);
    if (!RequireNetwork()) return false;
    // Has to be called before the provider's sign-in, which the caller starts once this returns
    // true.
    FirebasePlayer::Instance().BackUpGuestData();
    return true;
}

}  // namespace game::frontend
