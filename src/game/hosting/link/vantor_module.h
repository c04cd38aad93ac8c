// One feature of the master server's protocol. It sits on or below the object of an endpoint and a ModuleManager.
#pragma once

#include "game/hosting/link/vantor_client.h"
#include "game/hosting/link/vantor_server.h"

namespace game::hosting {

class ModuleManager;

class VantorModule : public Component {
protected:
    // A module overrides the one for the endpoint that it serves, and registers its handlers there.
    virtual void Initialize(VantorServer&, ModuleManager&) {
        Log::Warning("[Module Manager] Initialize VantorServer not found for module");
    }
    virtual void Initialize(VantorClient&, ModuleManager&) {
        Log::Warning("[Module Manager] Initialize VantorClient not found for module");
    }

    // A T, or a module derived from it, is initialised first. Without one this module never is.
    template <class T>
    void AddDependency() {
        dependencies.push_back(IsA<T>);
    }
    // The same, when there is one.
    template <class T>
    void AddOptionalDependency() {
        optionalDependencies.push_back(IsA<T>);
    }

private:
    friend class ModuleManager;
    using Dependency = bool (*)(const VantorModule&);

    template <class T>
    static bool IsA(const VantorModule& module) {
        return dynamic_cast<const T*>(&module) != nullptr;
    }

    std::vector<Dependency> dependencies;
    std::vector<Dependency> optionalDependencies;
    bool initialized = false;
};

}  // namespace game::hosting
