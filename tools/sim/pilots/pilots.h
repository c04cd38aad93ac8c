// Simulated people. A pilot plays one mode on the current device, through the stick and the buttons alone.
#pragma once

#include "game/prelude.h"

namespace tools {

// It starts with the match and is stopped when that ends, whereupon the stick is let go.
using Pilot = platform::Routine (*)();

// Null for a scene that has none, whose players just stand.
Pilot PilotOf(std::string_view scene);

platform::Routine CutTheWirePilot();
platform::Routine DollRobotPilot();
platform::Routine MathQuizPilot();

}  // namespace tools
