/*
 * Loads the tuning of a match from the remote record, giving the parser a check that names the
 * first fault it finds, or nothing when the record can be played.
 */
#include "game/modes/score/boomerang/bumerang_game_config.h"

#include "game/data/config/remote_config_sdk.h"

namespace game::modes::boomerang {

std::optional<std::string> BumerangGameConfig::FaultOf(const BumerangGameConfig& config) {
    if (config.gameTime <= 0) return "gameTime is not a positive number of seconds";
    const float least = config.minSpawnInterval;
    const float most = config.maxSpawnInterval;
    // Equal intervals pass. The finite test also catches NaN, which would slip through the
    // comparisons.
    if (!std::isfinite(least) || !std::isfinite(most) || least <= 0 || most < least) {
        return "the spawn intervals are not two positive numbers in order";
    }
    return std::nullopt;
}

BumerangGameConfig BumerangGameConfig::Load() {
    return RemoteConfigSDK::ParseChecked<BumerangGameConfig>(&RemoteConfigData::bumerang_game_config,
                                                             "bumerang_game_config", FaultOf);
}

}  // namespace game::modes::boomerang
