// Owns the live remote configuration and fills it once per start. Whatever no source supplies keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/config/remote_config_data.h"
#include "platform/engine/json_mapping.h"

namespace game::data {

class RemoteConfigSDK : public Actor {
public:
    static RemoteConfigSDK& Instance() { return Service<RemoteConfigSDK>(); }
    static RemoteConfigData& Data() { return Instance().remoteConfigData; }

    // A structured value as its reader's record: Parse<ShopData>(&RemoteConfigData::shop_data). A remote text that is
    // no such record is logged, and the built-in text is read instead.
    template <class T>
    static T Parse(std::string RemoteConfigData::* key) {
        try {
            return ParseJson<T>(Data().*key, "remote " + TypeName(typeid(T)));
        } catch (const JsonError& error) {
            Log::Error("{}", error.what());
            return ParseJson<T>(RemoteConfigData().*key);
        }
    }

    // As Parse, and a record that `faultOf` finds unfit to play with (it names the fault) is logged under `name`, and
    // the built-in text is read instead.
    template <class T, class FaultOf>
    static T ParseChecked(std::string RemoteConfigData::* key, std::string_view name, FaultOf faultOf) {
        T record = Parse<T>(key);
        const std::optional<std::string> fault = faultOf(record);
        if (!fault) return record;
        Log::Error("The remote {} is not used: {}", name, *fault);
        return ParseJson<T>(RemoteConfigData().*key);
    }

    // From now on, five seconds without a load start the download of the configuration file.
    void StartWatchdog();
    // Fetches the remote values, and falls back on the configuration file.
    void Init();
    // Announces the first load that ends. Later ones still change the record.
    void EndLoad();
    // Lets the next EndLoad announce again.
    void Reset() { loaded = false; }

    // Replaces the record by the JSON object at `url`, over the defaults. False, with a log line, on any failure.
    Task<bool> DownloadRecord(std::string url);

    // The game-session settings of production, or of testing.
    const std::string& GameLift_Config() const;
    // For keys that are no field, such as "mystery_reward". Empty when there is no such key.
    std::string GetValueByKey(std::string_view key) const;

    // One line of rich text for each key.
    std::string ExportToString() const;
    // These write the record to the data folder, in the form that room servers download.
    void ExportToJsonForLinux() const { ExportToJson("LinuxRemoteConfig.txt"); }
    void ExportToJsonForLinuxTest() const { ExportToJson("LinuxRemoteConfigTest.txt"); }

    RemoteConfigData remoteConfigData;
    bool loaded = false;
    // On a phone, after the cloud's start-up has had the configuration, whether or not the version was accepted.
    Event<> onLoaded;

private:
    Routine IEFetch();
    Routine IEDownload();
    Routine IEWatch();
    void ExportToJson(const std::string& fileName) const;

    bool inited = false;
    bool isLoadingFromCloudStorate = false;
};

}  // namespace game::data
