// The engine's main types by name. The rest of the platform uses the engine unqualified.
#pragma once

namespace platform {
namespace engine {
class Assets;
class Component;
class ComponentTypes;
class Json;
class JsonCursor;
class Object;
class Runtime;
}  // namespace engine

using namespace engine;
}  // namespace platform
