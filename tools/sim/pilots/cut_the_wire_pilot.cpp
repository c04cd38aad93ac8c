#include "platform/ui/probe.h"
#include "sim/pilots/pilots.h"

namespace tools {

using namespace game;

// A gambler who taps at any moment, in and out of turn, and sometimes twice.
Routine CutTheWirePilot() {
    for (;;) {
        co_await Seconds(Random::Value() < 0.2f ? 0.06f : Random::Range(1.f, 12.f));
        (void)TapTarget("#ShieldHolder/Shield");
    }
}

}  // namespace tools
