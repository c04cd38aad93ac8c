// What every file of the game starts from: the engine's everyday headers, and the namespaces it uses unqualified.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/ordered_map.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/template.h"
#include "platform/engine/time.h"

namespace platform {
namespace navigation {}
namespace net {}
namespace physics {}
namespace ui {}
}  // namespace platform

namespace game {
namespace core {}
namespace data {}
namespace devtools {}
namespace foundation {}
namespace frontend {}
namespace hosting {}
namespace kit {}
namespace meta {}
namespace room {}
namespace social {}

using namespace platform;
using namespace platform::navigation;
using namespace platform::net;
using namespace platform::physics;
using namespace platform::ui;

using namespace core;
using namespace data;
using namespace devtools;
using namespace foundation;
using namespace frontend;
using namespace hosting;
using namespace kit;
using namespace meta;
using namespace room;
using namespace social;
}  // namespace game
