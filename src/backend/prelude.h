// The back-end uses the engine's JSON and the cloud protocol unqualified.
#pragma once

#include "backend/traffic.h"
#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/protocol/result.h"
#include "platform/engine/json_mapping.h"

namespace backend {

using namespace platform;
using namespace platform::cloud;

}  // namespace backend
