/*
 * Brings the cloud up in steps, each of which starts the next: the services, the remote
 * configuration, the version check, the database, the sign-in and, on each login, the loading of
 * the player's records. The database pointer and the connection flag are the state that the rest
 * relies on. Reads report an error while the pointer is null, and writes all pass through Write,
 * which drops them until it is set.
 */
#include "game/data/cloud/firebase_sdk.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/version_control.h"
#include "game/data/config/operator_settings.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/kit/notification_controller.h"
#include "platform/cloud/analytics.h"
#include "platform/engine/application.h"
#include "platform/ui/shell.h"

namespace game::data {
namespace {
constexpr double kLoadRetrySeconds = 3;
}

void FirebaseSDK::Start() {
    ServePlayer();
    Runtime::Current().onPause.Subscribe(this, [this](bool paused) {
        if (paused) onPauseChanged(true);
        paused ? ManualDisconnection() : RefreshConnection();
        if (!paused) onPauseChanged(false);
    });
    StartRoutine(InitializeFirebaseSDK());
}

void FirebaseSDK::StartOffline() {
    // The login handler has to be subscribed before the guest logs in on the next line, or that
    // login could pass without its records being loaded.
    ServePlayer();
    AuthenticationManager::Instance().LoginAsGuest();
}

void FirebaseSDK::ServePlayer() {
    exists = true;
    AuthenticationManager::Instance().OnLoggedIn.Subscribe(this, [this] { StartRoutine(InititFirebasePlayerData()); });
}

Routine FirebaseSDK::InitializeFirebaseSDK() {
    CoreAnalytic::LogFirstTimeEvent("first_flow_firebase_initialize");
    co_await Seconds(0.1);
    if (StartServices()) {
        CoreAnalytic::LogFirstTimeEvent("first_flow_firebase_initialize_success");
        // The status is not Ready yet, so the events logged so far are still queued. The first
        // event logged after the next line takes them along.
        RemoteConfigSDK::Instance().Init();
        firebaseStatus = FirebaseStatus::Ready;
        Log::Info("The cloud services have started");
    } else {
        CoreAnalytic::LogFirstTimeEvent("first_flow_firebase_initialize_failed");
        // Set before the events are raised, so that a listener that asks IsFailed gets the right
        // answer. On failure onInitializedFailed comes first, then onInitialized, both with false.
        firebaseStatus = FirebaseStatus::Failed;
        onInitializedFailed(false);
    }
    onInitialized(IsReady());
}

// A back-end that is out of reach is no failure here: a guest plays without one.
bool FirebaseSDK::StartServices() {
    // The instances are fetched here only to bring out an exception early. One from either becomes
    // false, and InitializeFirebaseSDK reports it.
    try {
        cloud::Auth::Instance();
        cloud::Analytics::Instance();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The cloud services could not be started: {}", error.what());
        return false;
    }
}

void FirebaseSDK::OnRemoteConfigLoaded() {
    CoreAnalytic::LogFirstTimeEvent("first_flow_on_remote_loaded");
    // An outdated app stops here: no database is opened and no sign-in begins, so the pointer
    // stays null and later writes are only logged.
    if (CheckForUpgrade()) return;
    // Has to come before the sign-in, because a login starts loading the player's records, and
    // GetData answers Unavailable while there is no database.
    InitDatabase();
    AuthenticationManager& authentication = AuthenticationManager::Instance();
    authentication.InitAuthentication();
    // An invitation from before this start is for a room that is long gone.
    if (!Runtime::Current().Options().headless && !authentication.IsGuest() && authentication.CurrentUser()) {
        DeleteData("inviteData/" + authentication.CurrentUser()->id, "roomData");
    }
}

bool FirebaseSDK::CheckForUpgrade() const {
    const Application& application = Application::Instance();
    if (!VersionControl::IsRequireForceUpdate(application.version, RemoteConfigSDK::Data().min_version_support)) {
        return false;
    }
    // Copied into the button's handler, which runs after this function has returned.
    const std::string storePage = PageSettings::Current().store + "?id=" + application.identifier;
    NotificationController::Instance()
        ->Initialize()
        .WithoutExitButton()
        .WithTitle("We've improved!")
        .SetText("We've made some changes to the game that will improve your experence")
        .WithCharacter(PopupCharacterType::SMILE)
        .WithSingularButton("Upgrade", [storePage] { Shell::Instance().OpenAddress(storePage); })
        .Show();
    return true;
}

void FirebaseSDK::InitDatabase() {
    CoreAnalytic::LogFirstTimeEvent("first_flow_init_db");
    // A second call must not subscribe the connection handler again.
    if (database) return;
    try {
        database = &cloud::Database::Instance();
        cloud::Connection& connection = cloud::Connection::Instance();
        connection.onConnectedChanged.Subscribe(this, &FirebaseSDK::HandleConnectionStatusChange);
        connection.Want();
        // The subscription only tells of changes, so the present state is passed on by hand.
        // Otherwise a connection that was already up would leave the flag false, and the retry
        // loop in InititFirebasePlayerData would go on waiting.
        HandleConnectionStatusChange(connection.IsConnected());
        Log::Info("The database is open");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        CoreAnalytic::LogFirstTimeEvent("first_flow_init_db_failed", {{"reason", error.what()}});
    }
}

void FirebaseSDK::HandleConnectionStatusChange(bool connected) {
    Log::Info("Connected status: {}", connected);
    lastFirebaseConnectionStatus = connected;
}

// Nothing that the player earns is saved until the records are loaded, so a failed load is tried again.
Routine FirebaseSDK::InititFirebasePlayerData() {
    FirebasePlayer& player = FirebasePlayer::Instance();
    // Kept to notice a change of user during the waits. Another login starts a routine of its own,
    // so this one then ends instead of loading for the wrong user.
    const std::string userId = player.userId();
    if (co_await player.Initialize(false) || player.userId() != userId) co_return;
    NotificationController::Instance()->ShowNetworkNotification();
    // The notice is shown once, however many tries follow. Each round waits at least three
    // seconds, then for the connection. The order of the conditions matters: Initialize is called
    // again only if the user is the same and the records have not been loaded by other means
    // meanwhile.
    do {
        co_await RealSeconds(kLoadRetrySeconds);
        co_await Until([this] { return lastFirebaseConnectionStatus; });
    } while (player.userId() == userId && !player.IsLoaded() && !co_await player.Initialize(false));
}

// True means that the device has a network, not that the database is connected. If that link is
// down, a reconnection is only set going, and the caller gets true before it is done.
bool FirebaseSDK::CheckNetworkConnection() {
    if (!Application::Instance().IsNetworkReachable()) return false;
    if (!lastFirebaseConnectionStatus && IsReady()) RefreshConnection();
    return true;
}

void FirebaseSDK::RefreshConnection() {
    Log::Info("Refresh connection");
    cloud::Connection::Instance().GoOnline();
    Log::Info("Refresh connection done");
}

void FirebaseSDK::ManualDisconnection() {
    cloud::Connection::Instance().GoOffline();
}

Task<cloud::Result<cloud::Snapshot>> FirebaseSDK::GetData(std::string path) {
    // Starts as an error, so that a database that is not open reaches the caller in the same way
    // as a failed read.
    cloud::Result<cloud::Snapshot> result = cloud::Error{cloud::ErrorCode::Unavailable, "The database is not open."};
    if (GetDatabase()) result = co_await GetDatabase()->Get(path);
    if (!result) Log::Error("Reading {} failed: {}", path, result.GetError().message);
    co_return result;
}

void FirebaseSDK::SaveRawJsonData(const std::string& path, Json data, Completion completed) {
    // Capturing by reference is sound because Write calls this before it returns. It may be called
    // only once, since it moves `data` away.
    Instance().Write([&](cloud::Database& database) { return database.Set(path, std::move(data)); },
                     std::move(completed));
}

void FirebaseSDK::SaveRawJsonData(const std::string& path, const std::string& key, Json data, Completion completed) {
    // With an empty key the data replaces the node at `path` itself; otherwise "a" and "b" give
    // "a/b".
    SaveRawJsonData(key.empty() ? path : path + "/" + key, std::move(data), std::move(completed));
}

void FirebaseSDK::DeleteData(const std::string& path, const std::string& key, Completion completed) {
    // Writing null to a node removes it. DeleteDataFromMultiplePath relies on the same rule.
    SaveRawJsonData(path + "/" + key, nullptr, std::move(completed));
}

void FirebaseSDK::UpdateValueToMultiplePath(const std::vector<std::string>& paths, const std::string& key,
                                            const Json& value) {
    // Paths "a" and "b" with key "k" become "a/k" and "b/k", both carrying `value`, in a single
    // update. An empty list sends nothing.
    Json::Members valuesByPath;
    for (const std::string& path : paths) valuesByPath.emplace_back(path + "/" + key, value);
    if (valuesByPath.empty()) return;
    Instance().Write([&](cloud::Database& database) { return database.Update(std::move(valuesByPath)); }, {});
}

void FirebaseSDK::DeleteDataFromMultiplePath(const std::vector<std::string>& paths, const std::string& key) {
    UpdateValueToMultiplePath(paths, key, nullptr);
}

void FirebaseSDK::Write(const std::function<cloud::Answer<>(cloud::Database&)>& write, Completion completed) {
    if (!database) return Log::Info("Save data when database not initialized");
    write(*database).Then(this, [completed = std::move(completed)](const cloud::Result<>& result) {
        result ? Log::Info("Save completed") : Log::Error("Save failed: {}", result.GetError().message);
        // Callers may leave the completion out, and calling an empty std::function would throw.
        if (completed) completed(result.Ok());
    });
}

}  // namespace game::data
