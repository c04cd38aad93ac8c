/*
 * Holds a device's object tree and decides when hooks run. Build makes a sleeping child and Wake
 * lets it run; queued components pass through RunStarts, which lists them for RunFrameHook to
 * call. Destruction can be queued as well, until RunDestructions carries it out. The passes allow
 * for hooks that add or remove components on the way.
 */
#include "platform/engine/world.h"

#include "platform/engine/prefab.h"
#include "platform/engine/runtime.h"

namespace platform::engine {

World& World::Instance() {
    return *Runtime::Current().world;
}

World::World() {
    root.active = true;
    kept = root.AddChild("(kept)");
    activeScene = root.AddChild("");
}

Object& World::Build(Object& parent, std::string name, const Template& recipe) {
    Object& object = parent.AddChild(std::move(name));
    // Set before the recipe is applied, so that nothing in it runs while the object is half built.
    object.underConstruction = true;
    object.active = false;
    try {
        if (!recipe.prefab.empty()) LoadPrefab(object, recipe.prefab);
        if (recipe.wire) recipe.wire(object);
    } catch (const std::exception& error) {
        DestroyNow(object);
        if (recipe.prefab.empty() || dynamic_cast<const JsonError*>(&error)) throw;
        throw std::runtime_error(fmt::format("{}.json: {}", recipe.prefab, error.what()));
    }
    return object;
}

void World::Wake(Object& object) {
    object.underConstruction = false;
    object.RefreshActivity();
}

void World::RunStarts() {
    while (!awaitingStart.empty()) {
        // The queue is emptied before the walk, since a start hook may queue more; the outer loop
        // takes those in the same call.
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            if (!component || !component->running || component->started) continue;
            component->started = true;
            List(*component);
            component->Run(&Component::OnStart);
        }
    }
}

void World::List(Component& component) {
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        if (component.hookSlots[hook] != Component::kUnlisted) continue;
        component.hookSlots[hook] = static_cast<int>(listed[hook].size());
        listed[hook].push_back(&component);
    }
}

void World::Unlist(Component& component, FrameHook hook) {
    int& slot = component.hookSlots[static_cast<int>(hook)];
    // Leaves a null in place of erasing, so that the slots of the others and a pass under way stay
    // valid.
    if (slot >= 0) listed[static_cast<int>(hook)][std::exchange(slot, Component::kUnlisted)] = nullptr;
}

void World::RunFrameHook(FrameHook hook) {
    constexpr void (Component::* kHooks[])() = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                                &Component::OnLateUpdate, &Component::OnEndOfFrame};
    RunStarts();

    const int index = static_cast<int>(hook);
    std::vector<Component*>& list = listed[index];
    // Closing gaps shifts components, so their slots are renumbered: of A, null, C, the last goes
    // from slot 2 to 1.
    if (std::erase(list, nullptr) > 0) {
        for (int slot = 0; slot < std::ssize(list); ++slot) list[slot]->hookSlots[index] = slot;
    }
    // The count is taken first, so components listed during the pass wait for the next one. Going
    // by index still works when the list grows and moves in memory.
    for (std::size_t slot = 0, count = list.size(); slot < count; ++slot) {
        if (list[slot]) list[slot]->Run(kHooks[index]);
    }
}

void World::NotifyPause(bool paused) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>()) {
        if (component) Guard("a pause hook", [&] { component->OnPause(paused); });
    }
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>()) {
        if (component) component->Run(&Component::OnQuit);
    }
}

void World::RunDestructions() {
    // Destroy hooks may doom more, so this goes on until both queues are empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void World::RunDestroyHook(Component& component) {
    // Clearing `created` first keeps OnDestroy to one call, even when a second walk meets the
    // component.
    if (std::exchange(component.created, false)) component.Run(&Component::OnDestroy);
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    RunDestroyHook(component);
    component.Retire();
    // Taken before the erase below, which gives up the object's hold on the component.
    Object& object = component.Self();
    std::erase_if(object.components, [&](const auto& owned) { return owned.get() == &component; });
    object.ComponentsChanged();
}

void World::DestroyNow(Object& object) {
    // Not even a hook that shows it again wakes it now.
    object.doomed = object.underConstruction = true;
    object.RefreshActivity();
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Search::All)) {
        if (component) RunDestroyHook(*component);
    }

    // Routines go before any destructor runs, while whatever their frames point at is still whole.
    object.Visit(Search::All, [](Object& part) {
        for (Component& component : part.Components()) component.Retire();
        part.Retire();
    });
    object.Detach();
}

// Puts the scenes to sleep, runs the destroy hooks while the tree is whole, then takes it apart
// from the last child.
void World::DestroyEverything() {
    // A destroy hook may still make objects, so the scenes themselves go last.
    for (Object& scene : root.Children()) {
        scene.underConstruction = true;
        scene.RefreshActivity();
    }
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Search::All)) {
        if (component) RunDestroyHook(*component);
    }
    while (root.ChildCount() > 0) DestroyNow(root.Child(root.ChildCount() - 1));
}

}  // namespace platform::engine
