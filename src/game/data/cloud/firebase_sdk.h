// The start-up root of a phone's cloud services, and the path operations of its database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "platform/cloud/database.h"

namespace game::data {

enum class FirebaseStatus { Init, Ready, Failed };

class FirebaseSDK : public Actor {
public:
    // Told, on a later frame, whether the write succeeded.
    using Completion = std::function<void(bool)>;

    static FirebaseSDK& Instance() { return Service<FirebaseSDK>(); }
    // Whether this device has a player. A room server has none, and skips every online gate.
    static bool Exists() { return Instance().exists; }
    static bool IsReady() { return Instance().firebaseStatus == FirebaseStatus::Ready; }
    static bool IsFailed() { return Instance().firebaseStatus == FirebaseStatus::Failed; }

    // Chains the remote configuration, the version gate, the database, the sign-in and the player's records.
    void Start();
    // Starts a guest at once, and nothing else.
    void StartOffline();
    void OnRemoteConfigLoaded();

    // Every online entry asks this first, and shows the network notice on false. It never waits.
    bool CheckNetworkConnection();
    void RefreshConnection();
    void ManualDisconnection();

    // For listeners and queries. Null until the database is open.
    static cloud::Database* GetDatabase() { return Instance().database; }
    // An absent node is a snapshot that does not exist. A failed read is an error, and is logged.
    static Task<cloud::Result<cloud::Snapshot>> GetData(std::string path);

    // These never throw. Before the database is open they only log, and `completed` is not called.
    static void SaveRawJsonData(const std::string& path, Json data, Completion completed = {});
    static void SaveRawJsonData(const std::string& path, const std::string& key, Json data, Completion completed);
    static void DeleteData(const std::string& path, const std::string& key, Completion completed = {});
    // Writes `key` below each of `paths`, all or none.
    static void UpdateValueToMultiplePath(const std::vector<std::string>& paths, const std::string& key,
                                          const Json& value);
    static void DeleteDataFromMultiplePath(const std::vector<std::string>& paths, const std::string& key);

    bool lastFirebaseConnectionStatus = false;
    // The app goes to the background, told while the connection is still up; or it is back, and online again.
    Event<bool> onPauseChanged;
    // The first is raised when the services could not be started, the second in any case. Both tell IsReady.
    Event<bool> onInitializedFailed;
    Event<bool> onInitialized;

private:
    void ServePlayer();
    Routine InitializeFirebaseSDK();
    bool StartServices();
    bool CheckForUpgrade() const;
    void InitDatabase();
    void HandleConnectionStatusChange(bool connected);
    Routine InititFirebasePlayerData();
    void Write(const std::function<cloud::Answer<>(cloud::Database&)>& write, Completion completed);

    cloud::Database* database = nullptr;
    FirebaseStatus firebaseStatus = FirebaseStatus::Init;
    bool exists = false;
};

}  // namespace game::data
