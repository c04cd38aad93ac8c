/*
 * Delays the endpoints of an object until its modules are ready. OnCreate switches off their
 * automatic start, and SetUp then gathers the modules, initialises them in rounds and starts the
 * endpoints itself.
 */
#include "game/hosting/link/module_manager.h"

namespace game::hosting {

void ModuleManager::OnCreate() {
    server = GetComponent<VantorServer>();
    client = GetComponent<VantorClient>();
    for (const Ref<VantorEndpoint>& endpoint : {Ref<VantorEndpoint>(server), Ref<VantorEndpoint>(client)}) {
        // Clearing AutoStart keeps the endpoint's own OnStart from starting it. An endpoint that
        // had it off is not remembered, so SetUp does not start it either.
        if (endpoint && std::exchange(endpoint->AutoStart, false)) heldBack.push_back(endpoint);
    }
}

void ModuleManager::SetUp() {
    // The flag is set before the work, so a second call returns at once even if the first one
    // threw.
    if (std::exchange(initializeComplete, true)) return;
    Object& root = SearchChildrenForModule ? Self() : WorldRoot();
    for (const Ref<VantorModule>& module : root.GetComponentsInChildren<VantorModule>()) AddModule(*module);
    InitializeModules();
    // Modules left uninitialised do not stop this; the endpoints start without their handlers.
    for (const Ref<VantorEndpoint>& endpoint : heldBack) endpoint->StartVantor();
}

void ModuleManager::AddModule(VantorModule& module) {
    // Compares exact types, so a module and one derived from it can both be present.
    if (std::ranges::any_of(modules, [&](const auto& other) { return TypeOf(*other) == typeid(module); })) {
        throw std::logic_error("A module already exists in the server: " + TypeName(typeid(module)));
    }
    modules.emplace_back(module);
}

void ModuleManager::InitializeModules() {
    // The second call runs only when the first changed nothing. Two modules that each name the
    // other as optional show why: the strict round takes neither, the loose one takes the first,
    // and then the second finds its wish met. The loop ends when both rounds change nothing.
    while (InitializeThoseReady(true) || InitializeThoseReady(false)) {
    }
}

bool ModuleManager::InitializeThoseReady(bool checkOptional) {
    bool changed = false;
    for (const Ref<VantorModule>& module : GetUninitializedModules()) {
        if (!AreSatisfied(module->dependencies)) continue;
        if (checkOptional && !AreSatisfied(module->optionalDependencies)) continue;
        InitializeModule(*module);
        // It may be the optional dependency that a later one is waiting for.
        changed = checkOptional = true;
    }
    return changed;
}

bool ModuleManager::AreSatisfied(const std::vector<VantorModule::Dependency>& dependencies) const {
    // An empty list counts as satisfied, so a module without dependencies is ready in the first
    // round.
    return std::ranges::all_of(dependencies, [&](VantorModule::Dependency matches) {
        return std::ranges::any_of(modules,
                                   [&](const auto& module) { return module->initialized && matches(*module); });
    });
}

void ModuleManager::InitializeModule(VantorModule& module) {
    if (server) {
        module.Initialize(*server, *this);
        Log::Info("[{}] Loaded VantorServer Module: {}", Self().name, TypeName(typeid(module)));
    }
    if (client) {
        module.Initialize(*client, *this);
        Log::Info("[{}] Loaded VantorClient Module: {}", Self().name, TypeName(typeid(module)));
    }
    // Set after the calls, so a module whose Initialize throws does not count as a satisfied
    // dependency.
    module.initialized = true;
}

std::vector<Ref<VantorModule>> ModuleManager::GetUninitializedModules() const {
    auto waiting = modules;
    std::erase_if(waiting, [](const auto& module) { return !module || module->initialized; });
    return waiting;
}

}  // namespace game::hosting
