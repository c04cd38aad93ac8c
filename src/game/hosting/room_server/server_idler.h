// An optional module that ends a room server if nobody is in it at one set time after its start.
#pragma once

#include "game/hosting/link/vantor_module.h"

namespace game::hosting {

class ServerIdler final : public VantorModule {
public:
    int MaxMinutesOfIdle = 0;  // 0 switches it off

private:
    void Initialize(VantorClient&, ModuleManager&) override;
    void UpdateIdleState() const;
};

}  // namespace game::hosting
