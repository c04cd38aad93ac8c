/*
 * Fills the configuration record from the cloud's remote values or, when that fetch fails, from a
 * JSON file at the operator's address. Init starts the fetch; the watchdog, once started, can
 * start the download beside a fetch that takes too long. Both paths end in EndLoad, which
 * announces only the first end, while a path that finishes later still writes to the shared
 * record. The `loaded` flag also stops the watchdog's clock.
 */
#include "game/data/config/remote_config_sdk.h"

#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/operator_settings.h"
#include "game/data/local/file_helper.h"
#include "game/foundation/string_extensions.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/web.h"

namespace game::data {
namespace {

constexpr float kWatchdogSeconds = 5;
constexpr int kLongestExportedValue = 300;

void ReportFetchFailure(const cloud::Error& error) {
    struct Reason {
        std::string_view name;
        std::string_view logLine;
    };
    const Reason reason = error.code == cloud::ErrorCode::Invalid ? Reason{"Invalid", "Fetch invalid"}
                          : error.code == cloud::ErrorCode::Throttled
                              ? Reason{"Throttled", "Fetch throttled"}
                              : Reason{"Error", "Fetch failed for unknown reason"};
    Log::Info("Fetch encountered an error. {}: {}", reason.logLine, error.message);
    CoreAnalytic::LogFirstTimeEvent("first_flow_remote_loaded_failed");
    CoreAnalytic::LogEvent("loading_remote_failed", {{"reason", reason.name}});
    CoreAnalytic::LogFirstTimeEvent("Call end loaded");
}

}  // namespace

void RemoteConfigSDK::StartWatchdog() {
    StartRoutine(IEWatch());
}

Routine RemoteConfigSDK::IEWatch() {
    for (float timer = 0;;) {
        co_await NextFrame();
        // Time counts only while nothing is loaded. The timer starts again from zero after it
        // passes the limit, so a load that stays away is reported about every five seconds, and
        // not on each frame.
        if (!loaded) timer += Time::Delta();
        if (timer <= kWatchdogSeconds) continue;
        timer = 0;
        CoreAnalytic::LogFirstTimeEvent("first_flow_remote_fetch_timeout");
        StartRoutine(IEDownload());
    }
}

void RemoteConfigSDK::Init() {
    Log::Info("Init remote config");
    // A second call stops here, so one fetch at most is started by Init.
    if (std::exchange(inited, true)) return;
    cloud::RemoteConfig::Instance().SetDefaults(ToJson(remoteConfigData));
    loaded = false;
    StartRoutine(IEFetch());
}

Routine RemoteConfigSDK::IEFetch() {
    CoreAnalytic::LogFirstTimeEvent("first_flow_init_remote_config");
    CoreAnalytic::LogEvent("loading_remote_request");
    Log::Info("Fetching remote config data...");
    cloud::RemoteConfig& service = cloud::RemoteConfig::Instance();
    const cloud::Result<> fetched = co_await service.Fetch();
    CoreAnalytic::LogFirstTimeEvent("first_flow_remote_fetch_complete");
    if (!fetched) {
        ReportFetchFailure(fetched.GetError());
        // The download calls EndLoad itself. If the watchdog has already started one, this call
        // returns at once and the running download ends the load.
        co_return co_await IEDownload();
    }
    Log::Info("Fetch remote config completed successfully!");
    CoreAnalytic::LogFirstTimeEvent("first_flow_remote_loaded_success");
    CoreAnalytic::LogEvent("loading_remote_success");
    service.Activate();
    // The values are gathered under their field names and merged in one go, so they pass through
    // the same conversion as the file's, and a null leaves its field alone.
    Json values;
    ForEachField(remoteConfigData, [&](std::string_view key, const auto&) { values[key] = service.GetValue(key); });
    MergeValues(remoteConfigData, values);
    EndLoad();
}

Routine RemoteConfigSDK::IEDownload() {
    // The flag is not cleared afterwards: the first caller downloads, and later ones return
    // without reaching EndLoad.
    if (std::exchange(isLoadingFromCloudStorate, true)) co_return;
    const std::string url = ConfigFileSettings::Current().url;
    Log::Info("Fetch remote config from URL: {}", url);
    CoreAnalytic::LogEvent("load_remote_from_cloud_storage");
    const bool downloaded = co_await DownloadRecord(url);
    CoreAnalytic::LogEvent(downloaded ? "load_remote_from_cloud_storage_success"
                                      : "load_remote_from_cloud_storage_failed");
    // A failed download ends the load too, so that start-up goes on with the values the record
    // already holds.
    EndLoad();
}

Task<bool> RemoteConfigSDK::DownloadRecord(std::string url) {
    const cloud::Result<Json> json = co_await cloud::Web::Instance().DownloadJson<Json>(std::move(url));
    if (!json || !json->IsObject()) {
        Log::Error("Error .. {}", json ? "The configuration is no JSON object." : json.GetError().message);
        co_return false;
    }
    // The record is reset only once the answer has proved to be an object, so a failure leaves it
    // untouched. The reset runs the constructor again, so a key that the file lacks gets its
    // default and not a value from an earlier load.
    remoteConfigData = {};
    MergeValues(remoteConfigData, *json);
    co_return true;
}

void RemoteConfigSDK::EndLoad() {
    // The flag is set before the second test, so a program without a FirebaseSDK also counts as
    // loaded and its watchdog rests, but nothing is announced there.
    if (std::exchange(loaded, true) || !FirebaseSDK::Exists()) return;
    FirebaseSDK::Instance().OnRemoteConfigLoaded();
    onLoaded();
}

const std::string& RemoteConfigSDK::GameLift_Config() const {
    const bool testing = remoteConfigData.isTestVersion_21;
    Log::Info("{}", testing ? "Enviroment: TEST" : "Enviroment: PRODUCTION");
    return testing ? remoteConfigData.gamelift_config_test : remoteConfigData.gamelift_config;
}

// Asks the cloud service and not the record, so what DownloadRecord put into the record does not
// show here.
std::string RemoteConfigSDK::GetValueByKey(std::string_view key) const {
    return cloud::RemoteConfig::Instance().GetText(key);
}

std::string RemoteConfigSDK::ExportToString() const {
    std::string lines;
    ForEachField(remoteConfigData, [&](std::string_view key, const auto& value) {
        // Structured values are whole JSON texts, so long ones are cut here; ExportToJson writes
        // them in full.
        lines += fmt::format("{}: <color='#FF0000'>{}</color>\n", key,
                             StringExtensions::TruncateString(TextForm(value), kLongestExportedValue));
    });
    return lines;
}

void RemoteConfigSDK::ExportToJson(const std::string& fileName) const {
    const std::string json = ToJson(remoteConfigData).Dump();
    Log::Info("Json: {}", json);
    const std::filesystem::path& folder = Runtime::Current().Options().dataFolder;
    // Without a data folder the JSON is only logged.
    if (!folder.empty()) FileHelper::SaveFile(json + "\n", folder / fileName);
}

}  // namespace game::data
