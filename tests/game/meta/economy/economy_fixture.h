// A guest on the built-in configuration, with the out-of-resource panels.
#pragma once

#include <gmock/gmock.h>

#include "game/data/account/firebase_player.h"
#include "game/data/data_services.h"
#include "game/meta/ads/ads_manager.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/economy_services.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "platform/cloud/ads/ad_service.h"
#include "platform/ui/probe.h"
#include "support/test_device.h"

namespace game::meta {

using cloud::AdOutcome;

// Kept apart from the gtest fixture so that a plain test can build a fresh phone for each of its
// cases. The constructor loads the records and the panels but not the economy services.
struct EconomyPhone {
    EconomyPhone() {
        StartDataServices(DataRole::OfflineGuest);
        Instantiate(PopUpPanelsController::Recipe());
        device.Step();
    }

    static FirebasePlayer& Player() { return FirebasePlayer::Instance(); }
    static StaminaConfigDataHolder& Holder() { return StaminaConfigDataHolder::Instance(); }
    static cloud::AdService& Ads() { return cloud::AdService::Instance(); }
    static bool Shows(std::string_view target) { return static_cast<bool>(FindTarget(target)); }

    // A separate step, so that a test can first set the remote configuration, the preferences or
    // the ad scripts. onLoaded is called by hand to announce the configuration.
    void Start() {
        StartEconomyServices();
        RemoteConfigSDK::Instance().onLoaded();
        device.Step(2);
    }

    void Tap(std::string_view target) {
        // A failed ASSERT leaves only this function, and the calling test goes on. A loop around
        // Tap therefore has to check HasFatalFailure itself.
        ASSERT_TRUE(TapTarget(target)) << target << " among " << testing::PrintToString(VisibleTexts());
        device.Run(0.4);
    }

    support::TestDevice device;
};

// Referable lets a test pass itself as the owner of a subscription.
class EconomyTest : public testing::Test, public Referable, protected EconomyPhone {};

}  // namespace game::meta
