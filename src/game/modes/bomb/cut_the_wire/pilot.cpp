/*
 * Loops without end, waiting a random time before each tap on the shield button.
 */
#include "game/modes/bomb/cut_the_wire/pilot.h"

#include "platform/ui/probe.h"

namespace game::modes::cut_the_wire {

Routine Gambler() {
    for (;;) {
        // About one wait in five lasts just 0.06 seconds, which makes a quick second tap.
        co_await Seconds(Random::Value() < 0.2f ? 0.06f : Random::Range(1.f, 12.f));
        (void)TapTarget("#ShieldHolder/Shield");
    }
}

}  // namespace game::modes::cut_the_wire
