// Builds objects from the JSON prefab format of docs/prefabs.md.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/json_mapping.h"

namespace platform::engine {

// Fills `target` from "<path>.json". Call it only from a template's wiring, when no hook can run yet.
// `parameters` is an object of values for the prefab's "params". Errors name the file and the place.
void LoadPrefab(Object& target, const std::string& path, const Json& parameters = {});

// The components that prefabs may name. A prefab sets their described fields.
class ComponentTypes {
public:
    struct Type {
        Component& (*findOrAdd)(Object&);
        void (*read)(Component&, const JsonCursor&);
    };

    // A prefab names it by its class name.
    template <std::derived_from<Component> T>
    void Add() {
        types[TypeName(typeid(T))] = {
            [](Object& object) -> Component& {
                Ref<T> existing = object.GetComponent<T>();
                return existing ? *existing : object.Add<T>();
            },
            [](Component& component, const JsonCursor& json) { json.Read(static_cast<T&>(component)); }};
    }

    const Type* Find(std::string_view name) const;

private:
    std::map<std::string, Type, std::less<>> types;
};

// The object at the path that `json` holds, from the object whose component is being read.
Object& FollowPrefabPath(const JsonCursor& json);

// In a prefab, a Ref field is a path such as "Fill" or "../Label".
template <class T>
void ReadJson(const JsonCursor& json, Ref<T>& ref) {
    Object& target = FollowPrefabPath(json);
    if constexpr (std::same_as<T, Object>) {
        ref = target;
    } else {
        ref = target.GetComponent<T>();
        if (!ref) json.Fail("\"" + json.Text() + "\" has no " + TypeName(typeid(T)));
    }
}

}  // namespace platform::engine
