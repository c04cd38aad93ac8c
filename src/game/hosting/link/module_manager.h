// Holds back the endpoints of its object until their modules have been initialised, in the order of their dependencies.
#pragma once

#include "game/hosting/link/vantor_module.h"

namespace game::hosting {

// Add it after the endpoints.
class ModuleManager final : public Component {
public:
    bool SearchChildrenForModule = true;  // otherwise it takes every module of the loaded scenes

    // Collects and initialises the modules and starts the endpoints, once. Its start does so unless its owner has,
    // who then gets the exception of an endpoint that cannot start.
    void SetUp();

    // The module of exactly that type, or else the first that derives from it.
    template <class T>
    Ref<T> GetModule() const {
        Ref<T> derived;
        for (const Ref<VantorModule>& module : modules) {
            if (module && TypeOf(*module) == typeid(T)) return module.As<T>();
            if (!derived) derived = module.As<T>();
        }
        return derived;
    }
    // Those that lack a dependency, or are part of a cycle.
    std::vector<Ref<VantorModule>> GetUninitializedModules() const;

private:
    static const std::type_info& TypeOf(const VantorModule& module) { return typeid(module); }

    void OnCreate() override;
    void OnStart() override { SetUp(); }

    void AddModule(VantorModule& module);
    void InitializeModules();
    bool InitializeThoseReady(bool checkOptional);
    bool AreSatisfied(const std::vector<VantorModule::Dependency>& dependencies) const;
    void InitializeModule(VantorModule& module);

    Ref<VantorServer> server;
    Ref<VantorClient> client;
    std::vector<Ref<VantorEndpoint>> heldBack;
    std::vector<Ref<VantorModule>> modules;
    bool initializeComplete = false;
};

}  // namespace game::hosting
