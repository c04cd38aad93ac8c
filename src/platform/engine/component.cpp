/*
 * Boils a component's flags and its object's activity down to one running state, and calls the
 * hooks when that state changes. The world's frame lists and start queue are updated before
 * OnEnable or OnDisable runs.
 */
#include "platform/engine/component.h"

#include "platform/engine/describe.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace platform::engine {

void Component::SetEnabled(bool enable) {
    if (std::exchange(enabled, enable) != enable) RefreshRunning();
}

void Component::DestroyComponent() {
    World::Instance().QueueDestruction(*this);
}

void Component::Decline(FrameHook hook) {
    World::Instance().Unlist(*this, hook);
    hookSlots[static_cast<int>(hook)] = kDeclined;
}

void Component::Create() {
    // On an inactive object nothing is marked, so a later call can still create the component.
    if (created || !self->IsActive()) return;
    // Set before the hook, so a nested call from OnCreate returns at once.
    created = true;
    Run(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool shouldRun = enabled && created && self->IsActive();
    // The new state is stored first, and an unchanged one ends here, so OnEnable and OnDisable
    // strictly alternate.
    if (std::exchange(running, shouldRun) == shouldRun) return;

    World& world = World::Instance();
    if (!running) {
        for (int hook = 0; hook < kFrameHookCount; ++hook) world.Unlist(*this, static_cast<FrameHook>(hook));
    } else if (started) {
        world.List(*this);
    } else {
        world.QueueStart(*this);
    }
    Run(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        ReportFault(fmt::format("a hook of {} on \"{}\"", TypeName(typeid(*this)), self->Path()), error);
    }
}

}  // namespace platform::engine
