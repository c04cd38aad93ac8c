// The person at a simulated phone, who presses ready and plays each game.
#pragma once

#include "game/prelude.h"

namespace tools {

class Guest : public platform::Actor {
public:
    Guest();

    bool pressesReady = true;
    bool plays = true;

private:
    platform::Routine PressReady();
    platform::Routine Play();
};

}  // namespace tools
