/*
 * Turns the remote text into the hunt's tuning, with one fixed set of values for when the text is
 * empty or cannot be read.
 */
#include "game/modes/score/gem_hunter/gemhunter_game_config.h"

#include "game/data/config/remote_config_sdk.h"
#include "platform/engine/json_mapping.h"

namespace game::modes::gem_hunter {
namespace {

constexpr float kShortestThrowInterval = 3;  // seconds

}  // namespace

GemhunterGameConfig GemhunterGameConfig::Load() {
    return Read(RemoteConfigSDK::Data().gemhunter_game_config);
}

GemhunterGameConfig GemhunterGameConfig::Read(std::string_view text) {
    try {
        // Empty text is thrown as an error so that it takes the same path as a broken one: logged,
        // then replaced by the fallback.
        if (text.empty()) throw JsonError("there is no text");
        const Json json = Json::Parse(text, "gemhunter_game_config");
        const JsonSource document(json, "gemhunter_game_config");
        // Zeros replace the member defaults here; otherwise a member that the text leaves out
        // would quietly keep its default.
        GemhunterGameConfig config{0, 0, 0, 0, 0, 0};
        document.At(json).Read(config);
        return config;
    } catch (const JsonError& error) {
        Log::Error("Exception gemhunter config {}, exception: {}", text, error.what());
        return Fallback();
    }
}

GemhunterGameConfig GemhunterGameConfig::Fallback() {
    return {.countGemSpawnFist = 6,
            .countGemSpawn = 3,
            .secondToSpawnGem = 26,
            .playerMoveSpeed = 5,
            .bulletMoveSpeed = 15,
            .timeToReloadBullet = 0.5f};
}

float GemhunterGameConfig::ThrowInterval() const {
    // The finite check comes first because std::max would hand a NaN straight back. So 26 stays
    // 26, while 0, -4, NaN and infinity all give 3.
    return std::isfinite(secondToSpawnGem) ? std::max(secondToSpawnGem, kShortestThrowInterval)
                                           : kShortestThrowInterval;
}

}  // namespace game::modes::gem_hunter
