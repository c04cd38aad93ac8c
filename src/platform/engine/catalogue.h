// What a program's content is made of: the components its prefabs may name, and its scenes.
#pragma once

#include <map>
#include <string>

#include "platform/engine/prefab.h"
#include "platform/engine/template.h"

namespace platform::engine {

// Filled once at start-up and then only read, so the runtimes of a process can hold the same one.
struct Catalogue {
    ComponentTypes components;
    // A scene's template is applied to the scene's root.
    std::map<std::string, Template, std::less<>> scenes;
};

// Adds the engine's own components. Each other layer with components of its own has a function like this.
void RegisterComponents(ComponentTypes& types);

}  // namespace platform::engine
