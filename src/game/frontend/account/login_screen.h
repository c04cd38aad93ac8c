// The two screens that start a sign-in.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"

namespace game::frontend {

// Where a player lands after a failed sign-in: the two kinds of account, and guest play.
class LoginScreen : public Component {
public:
    static Template Scene();

    void LoginGoogle();
    void LoginFb();
    void LoginAsGuest();

protected:
    void OnStart() override;

private:
    Ref<Button> loginGoogleBtn;
    Ref<Button> loginFbBtn;
    Ref<Button> loginGuestBtn;
};

// Tells a guest that the leaderboard and friends need an account.
class RequireLoginPanel : public Component {
public:
    // Hidden until it is shown.
    static Template Recipe();

protected:
    void OnStart() override;

private:
    // False, with the network notice, when no sign-in can start.
    static bool PrepareSignIn(const std::string& clickEvent);

    Ref<Button> loginGoogleButton;
    Ref<Button> loginFacebookButton;
    Ref<Button> closeButton;
};

}  // namespace game::frontend
