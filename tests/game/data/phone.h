// Phones that keep their files over a restart, beside the real back-end on a simulated network.
#pragma once

#include <gmock/gmock.h>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/data_services.h"
#include "platform/ui/probe.h"
#include "support/cloud_test.h"

namespace game::data {

inline FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

inline AuthenticationManager& Authentication() {
    return AuthenticationManager::Instance();
}

inline bool Shows(std::string_view text) {
    return static_cast<bool>(FindTarget(text));
}

// The phone that was started or used last is the current device.
class PhoneTest : public support::CloudTest {
protected:
    struct Phone {
        support::TempFolder folder;
        Device* device = nullptr;
    };

    void Use(const Phone& which) {
        current.reset();
        current.emplace(which.device->GetRuntime());
    }

    // Kills the app if it runs, and opens it again without starting its data services.
    void Boot(Phone& which) {
        current.reset();
        if (which.device) which.device->Kill();
        which.device = &AddPhone(which.folder.Path());
        Use(which);
    }

    void Start(Phone& which) {
        Boot(which);
        StartDataServices(DataRole::Player);
        Settle();
    }

    void Settle() { cluster.Run(1); }

    // Creates the account on its first use.
    cloud::Credential CredentialOf(const std::string& name) {
        const auto created = Await(cloud::ProviderAccounts::Create(cloud::Provider::Platform, name, kPassword));
        if (created) return created->credential;
        return Await(cloud::ProviderAccounts::LogIn(cloud::Provider::Platform, name, kPassword))->credential;
    }

    void SignIn(const std::string& name) {
        Authentication().LoginOrLinkGoogleAccount(CredentialOf(name).token);
        Settle();
    }

    void Tap(std::string_view target) {
        ASSERT_TRUE(TapTarget(target)) << target << " among " << testing::PrintToString(VisibleTexts());
        Settle();
    }

    Phone phone;
    Phone otherPhone;

private:
    std::optional<Runtime::Scope> current;
};

}  // namespace game::data
