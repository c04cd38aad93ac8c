/*
 * Hands the remote tuning to the shared parser together with FaultOf, which gives a reason to
 * refuse a record, or nullopt to accept it.
 */
#include "game/modes/chase/zombie/zombie_game_config.h"

#include "game/data/config/remote_config_sdk.h"

namespace game::modes::zombie {

std::optional<std::string> ZombieGameConfig::FaultOf(const ZombieGameConfig& config) {
    for (const float time :
         {config.timeTransformTree, config.transformTreeCooldown, config.timeImmortal, config.spawnZombieInterval}) {
        // Zero passes for a time but not for a speed below. A time missing from the text is
        // therefore accepted, while a missing speed refuses the record.
        if (!std::isfinite(time) || time < 0) return "a time is negative or not a number";
    }
    for (const float speed : {config.zombieSpeed, config.playerSpeed}) {
        if (!std::isfinite(speed) || speed <= 0) return "a speed is not a positive number";
    }
    if (config.maxZombie < 0) return "maxZombie is negative";
    return std::nullopt;
}

ZombieGameConfig ZombieGameConfig::Load() {
    return RemoteConfigSDK::ParseChecked<ZombieGameConfig>(&RemoteConfigData::zombie_game_config, "zombie_game_config",
                                                           FaultOf);
}

}  // namespace game::modes::zombie
