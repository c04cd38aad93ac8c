// Reads and works the screen as a player would, for tests and tools. A target is a visible text or "#objectName";
// "#Popup/Close" is the object Close somewhere below Popup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace platform::ui {

// The topmost match that is shown, even if something lies over it.
Ref<Object> FindTarget(std::string_view target);

// Puts a finger down on the target and lifts it, which takes the next two frames. It first scrolls a list to the
// target. False, with nothing done, when the target is missing, covered or disabled.
[[nodiscard]] bool TapTarget(std::string_view target);

// In drawing order, without markup.
std::vector<std::string> VisibleTexts();
// The names of the controls that a tap would reach.
std::vector<std::string> TappableNames();

}  // namespace platform::ui
