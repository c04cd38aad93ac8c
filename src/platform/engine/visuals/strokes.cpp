/*
 * Puts each enabled line, trail and contact blob into its class's roster.
 */
#include "platform/engine/visuals/strokes.h"

#include "platform/engine/runtime.h"

namespace platform::engine {

void Line::OnEnable() {
    Join(Service<Roster<Line>>());
}

void Trail::OnEnable() {
    Join(Service<Roster<Trail>>());
    // Disabling keeps the draw state, so the old streak is dropped here.
    Clear();
}

void ContactBlob::OnEnable() {
    Join(Service<Roster<ContactBlob>>());
}

}  // namespace platform::engine
