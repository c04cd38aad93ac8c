/*
 * Reduces stick, button and key input to one direction or one yes or no, and keeps nothing between
 * calls.
 */
#include "game/modes/shared/controls.h"

#include "game/data/local/core_data.h"
#include "platform/ui/input.h"

namespace game::modes {

Vec3 GroundDirection(const Stick& stick) {
    // A stick at (0.3, 0.4) gives (0.6, 0, 0.8), so how far it is pushed is lost.
    return Normalize(Vec3(stick.Horizontal(), 0, stick.Vertical()));
}

bool ButtonDown(const InputConfig& config, Zanto_InputType action) {
    return Input::Instance().ButtonDown(config.dictionaryInputConfig.at(action));
}

bool DebugKeyDown(Key key) {
    return Input::Instance().KeyDown(key) && CoreData::Instance().globalData.isDebug;
}

}  // namespace game::modes
