// The two ways to an account. Each gets a token from the account dialog and hands it to the AuthenticationManager.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/cloud/auth.h"

namespace game::frontend {

class ProviderAdapter : public Actor {
protected:
    struct Events {
        const char* firstTime;
        const char* everyTime;
    };

    struct Kind {
        cloud::Provider provider;
        Events success;
        Events failure;
    };

    explicit ProviderAdapter(Kind kind) : kind(kind) {}

public:
    // Forgets the account that its dialog last gave. The dialog keeps no session, so nothing else is left to end.
    void LogOut() { accountName.clear(); }

    // The display name that an account's name makes: its start.
    static std::string AsDisplayName(std::string_view accountName);

protected:
    // Does nothing while its dialog is open.
    void Login();
    // Makes the start of the last account's name the display name.
    void UseAccountName() const;

private:
    virtual void OnToken(const std::string& token) = 0;

    Routine IELogin();
    static void LogOutcome(Events events);

    Kind kind;
    std::string accountName;
    RoutineHandle attempt;
};

// The back-end's social accounts.
class FacebookInit final : public ProviderAdapter {
public:
    static FacebookInit& Instance() { return Service<FacebookInit>(); }

    FacebookInit();

    void FacebookLogin() { Login(); }
    void SetFbName() const { UseAccountName(); }

    Event<> OnFbLoggedIn;

private:
    void OnToken(const std::string& token) override;
};

// The back-end's platform accounts, which players know as game accounts.
class GoogleInit final : public ProviderAdapter {
public:
    static GoogleInit& Instance() { return Service<GoogleInit>(); }

    GoogleInit();

    void GoogleLogin() { Login(); }
    void SetGoogleName() const { UseAccountName(); }

private:
    void OnToken(const std::string& token) override;
};

}  // namespace game::frontend
