/*
 * Builds objects from recipes, using the active scene as the parent when none is given.
 */
#include "platform/engine/template.h"

#include "platform/engine/world.h"

namespace platform::engine {

Object& Instantiate(const Template& recipe, const Placement& placement) {
    Object& parent = placement.parent ? *placement.parent : *World::Instance().activeScene;
    // The object is named after the last part of the path: "props/tree" gives "tree". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    Object& object = World::Build(parent, recipe.prefab.substr(recipe.prefab.rfind('/') + 1), recipe);
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    // Waking comes last, so the hooks see the final placement.
    World::Wake(object);
    return object;
}

Object& CreateObject(std::string name) {
    return World::Instance().activeScene->AddChild(std::move(name));
}

Object& WorldRoot() {
    return World::Instance().root;
}

std::vector<Ref<Object>> FindWithTag(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    WorldRoot().Visit(Search::Active, [&](Object& object) {
        if (object.tag == tag) tagged.emplace_back(object);
    });
    return tagged;
}

}  // namespace platform::engine
