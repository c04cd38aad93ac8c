// Every kind of popup, toast and notice, with sample texts.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace gallery {

// Each shows its popup on the current device.
const std::map<std::string, std::function<void()>>& Popups();

}  // namespace gallery
