/*
 * Stops the room's server when nobody has been connected for currTimeout seconds, or when too long
 * passes without a game start. One routine feeds Count every half second while the server is
 * active, and events of the network manager reset the two counters or change the limit. A second
 * routine brings in the configured limits; until it is done the defaults of the header apply.
 */
#include "game/hosting/room_server/auto_shutdown_server.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {
namespace {

constexpr float kTick = 0.5f;

}  // namespace

AutoShutdownServer::AutoShutdownServer() {
    const auto manager = VadedNetworkManager::Instance();
    manager->OnNewClientConnect.Subscribe(this, &AutoShutdownServer::ResetCounter);
    // The players hang up at the end board, so the wait for them starts anew with the waiting room.
    manager->onBackToRoomForReplay.Subscribe(this, &AutoShutdownServer::ResetCounter);
    // The limit for a stuck room applies even while players are connected, so only game starts
    // less than 3600 s apart keep such a room open.
    manager->onGameStart.Subscribe(this, [this] { aliveTimeCounter = 0; });
    manager->onBackToRoomForReplay.Subscribe(this, &AutoShutdownServer::SetTimeoutWaitForReplay);
    StartRoutine(IELoadTimeouts());
    StartRoutine([this]() -> Routine {
        for (;;) {
            co_await RealSeconds(kTick);
            if (NetworkServer::Active()) Count(kTick);
        }
    });
}

Routine AutoShutdownServer::IELoadTimeouts() {
    co_await Until([] { return RemoteConfigSDK::Instance().loaded; });
    currTimeout = TIME_AUTO_SHUTDOWN_NORMAL = RemoteConfigSDK::Data().time_auto_shutdown_normal;
    TIME_AUTO_SHUTDOWN_FOR_REPLAY = RemoteConfigSDK::Data().time_auto_shutdown_replay;
}

void AutoShutdownServer::SetTimeoutWaitForReplay() {
    currTimeout = TIME_AUTO_SHUTDOWN_FOR_REPLAY;
    Log::Info("Time out waiting: {}", currTimeout);
}

void AutoShutdownServer::Count(float seconds) {
    const bool isEmpty = NetworkServer::Instance().ConnectionCount() == 0;
    // Only an unbroken wait counts. With a limit of 20 s, 40 empty ticks of 0.5 s in a row reach
    // it, and one tick with a connection puts the counter back to 0.
    noConnectionTimeCounter = isEmpty ? noConnectionTimeCounter + seconds : 0;
    aliveTimeCounter += seconds;
    // The check for a stuck room runs only if the empty room has not reached its limit, so one
    // tick stops the server once at most.
    if (!isEmpty || noConnectionTimeCounter < currTimeout) return CheckToShutdownWhenStuck();
    Log::Warning("Nobody has been in the room for {} s. Shutting down server", currTimeout);
    VadedNetworkManager::Instance()->StopServer();
}

void AutoShutdownServer::CheckToShutdownWhenStuck() const {
    if (aliveTimeCounter < TIME_AUTO_SHUTDOWN_WHEN_STUCK) return;
    Log::Warning("No series has started for {} s. Shutting down server", TIME_AUTO_SHUTDOWN_WHEN_STUCK);
    VadedNetworkManager::Instance()->StopServer();
}

}  // namespace game::hosting
