/*
 * Builds the built-in configuration and lays other values over it. The constructor merges the
 * asset defaults, then takes the operator's page addresses, then writes the operator's fleet into
 * the game-session texts. MergeValues also serves fetched and downloaded values, so the same
 * conversion rules hold for those.
 */
#include "game/data/config/remote_config_data.h"

#include "game/data/config/operator_settings.h"
#include "game/data/records/scalar_conversion.h"
#include "platform/cloud/protocol/game_sessions.h"

namespace game::data {
namespace {

std::string WithFleet(const std::string& config, const cloud::GameSessionSettings& fleet, const std::string& queueId,
                      const std::string& listedAlias) {
    Json json = Json::Parse(config);
    Json& client = json["clientConfig"];
    client["cognitoIdentityPool"] = fleet.identityPool;
    client["queueId"] = queueId;
    client["fleetId"] = fleet.fleetId;
    client["alias"] = fleet.alias;
    client["region"] = fleet.region;
    client["allAlias"] = Json::Array{listedAlias};
    return json.Dump();
}

}  // namespace

RemoteConfigData::RemoteConfigData() {
    MergeValues(*this, *Assets::Instance().Load<Json>("config/defaults.json"));

    const PageSettings pages = PageSettings::Current();
    term_of_service = pages.terms;
    privacy_policy = pages.privacy;

    const auto fleet = Settings::Instance().Section<cloud::GameSessionSettings>("gameSessions");
    // Both texts start from the default gamelift_config and differ only in the queue and in the
    // alias listed under "allAlias"; "alias" itself is fleet.alias in both.
    gamelift_config_test = WithFleet(gamelift_config, fleet, fleet.testQueueId, fleet.testAlias);
    gamelift_config = WithFleet(gamelift_config, fleet, fleet.queueId, fleet.alias);
}

void MergeValues(RemoteConfigData& config, const Json& values) {
    ForEachField(config, [&](std::string_view key, auto& field) {
        const Json* value = values.Find(key);
        // A missing or null value leaves the field as it was, which lets a partial set of values
        // be laid over earlier ones.
        if (!value || value->IsNull()) return;
        try {
            ConvertScalar(*value, field);
        } catch (const std::invalid_argument& error) {
            Log::Info("Invalid key: {}--{}", key, error.what());
        }
    });
}

}  // namespace game::data
