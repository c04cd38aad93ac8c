// Starts a device's data services: for the client's first scene, for servers and for tests.
#pragma once

#include "game/prelude.h"

namespace game::data {

enum class DataRole {
    // A phone: loads the remote configuration, checks its version, restores the sign-in or starts a guest, and loads
    // the player's records. It takes a few frames, and up to the cloud's time-outs; LoadingEvents tells of the steps.
    Player,
    // A room server: loads the remote configuration, and has no player.
    Server,
    // A guest on the built-in configuration, at once, who never turns to the cloud.
    OfflineGuest,
};

// The "cloud" section of the settings names the back-end, unless the cloud connection was given another address before.
void PointAtBackEnd();

// Call it once on a device, after providing the operator's settings. It points the device at the back-end.
void StartDataServices(DataRole role);

}  // namespace game::data
