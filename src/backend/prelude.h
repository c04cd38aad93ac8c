// The back-end uses the engine's JSON and the cloud protocol unqualified.
#pragma once

#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/result.h"
#include "platform/engine/json_mapping.h"

namespace backend {

using namespace platform;
using namespace platform::cloud;

// A server numbers its connections, and never uses a number twice.
using SessionId = std::uint64_t;

}  // namespace backend
