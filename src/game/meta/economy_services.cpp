/*
 * Starts stamina's clock at once but leaves the ads' Init until the remote configuration has
 * loaded, with their network set beforehand.
 */
#include "game/meta/economy_services.h"

#include "game/meta/ads/ads_manager.h"
#include "game/meta/stamina/stamina_config_data_holder.h"

namespace game::meta {

void StartEconomyServices() {
    StaminaConfigDataHolder::Instance().Start();
    AdsManager& ads = AdsManager::Instance();
    ads.adn = std::make_unique<PlaceholderAdNetwork>();
    RemoteConfigSDK::Instance().onLoaded.Subscribe(&ads, &AdsManager::Init);
}

}  // namespace game::meta
