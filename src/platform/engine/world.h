// Owns a device's objects and takes them through their lives. Internal to the engine.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/template.h"

namespace platform::engine {

// Below the root stands one object for each loaded scene, and one for what is kept across scenes.
class World {
public:
    static World& Instance();
    World();

    // Applies a template to a new child of `parent`, which then runs nothing until it is woken.
    static Object& Build(Object& parent, std::string name, const Template& recipe);
    static void Wake(Object& object);

    void QueueStart(Component& component) { awaitingStart.emplace_back(component); }
    void RunStarts();

    void List(Component& component);
    void Unlist(Component& component, FrameHook hook);
    void RunFrameHook(FrameHook hook);

    void NotifyPause(bool paused);
    void NotifyQuit();

    void QueueDestruction(Object& object) { doomedObjects.emplace_back(object); }
    void QueueDestruction(Component& component) { doomedComponents.emplace_back(component); }
    void RunDestructions();
    static void DestroyNow(Object& object);
    void DestroyEverything();

    Object root{""};
    Ref<Object> kept;
    Ref<Object> activeScene;

private:
    static void DestroyNow(Component& component);
    static void RunDestroyHook(Component& component);

    std::vector<Ref<Component>> awaitingStart;
    // A component that leaves a list leaves a gap, which the next pass closes.
    std::array<std::vector<Component*>, kFrameHookCount> listed;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace platform::engine
