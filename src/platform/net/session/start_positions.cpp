/*
 * Looks the component up afresh on every call and caches nothing.
 */
#include "platform/net/session/start_positions.h"

#include "platform/engine/template.h"

namespace platform::net {

Ref<CustomSpawnPoints> CustomSpawnPoints::Instance() {
    return FindComponent<CustomSpawnPoints>();
}

}  // namespace platform::net
