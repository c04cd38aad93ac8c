// Widgets that a board or a panel may carry, drawn with sample rows and moving as they would.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace gallery {

// Each shows its widget over the whole window of the current device.
const std::map<std::string, std::function<void()>>& Widgets();

}  // namespace gallery
