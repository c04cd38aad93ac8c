// Recipes for objects, and the functions that make and find objects.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"

namespace platform::engine {

// A prefab for the shape, and a function that adds the behaviour. Either may be left out. No hook runs before `wire`
// has returned, so every reference it sets is there when the components are created.
struct Template {
    std::string prefab;  // a path in the assets without ".json"; see docs/prefabs.md
    std::function<void(Object&)> wire;

    explicit operator bool() const { return !prefab.empty() || wire; }
};

// What is left out stays as authored, relative to the parent. With no parent, it goes to the top of the active scene.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;  // in the world
};

// Throws, leaving nothing behind, when the prefab or the wiring is wrong.
Object& Instantiate(const Template& recipe, const Placement& placement = {});
// An empty object at the top of the active scene.
Object& CreateObject(std::string name);

// The object that every scene's root hangs from.
Object& WorldRoot();

// Searches of every loaded scene. They walk the whole tree, so keep what they find.
template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    return WorldRoot().GetComponentInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    return WorldRoot().GetComponentsInChildren<T>(search);
}
std::vector<Ref<Object>> FindWithTag(std::string_view tag);

}  // namespace platform::engine
