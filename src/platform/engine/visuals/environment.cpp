/*
 * Finds the Environment in force for a stage, or for the main world when the stage is null, by the
 * highest stamp that OnEnable has given out.
 */
#include "platform/engine/visuals/environment.h"

#include "platform/engine/runtime.h"

namespace platform::engine {

const Environment* Environment::Of(const Stage* stage) {
    const Environment* latest = nullptr;
    for (const Environment& each : Service<Roster<Environment>>().All()) {
        if (each.OnStage() == stage && (!latest || each.enabledAt > latest->enabledAt)) latest = &each;
    }
    return latest;
}

void Environment::OnEnable() {
    Roster<Environment>& all = Service<Roster<Environment>>();
    Join(all);
    enabledAt = all.Changes();
}

}  // namespace platform::engine
