#include "platform/engine/application.h"

#include <random>

#include "platform/engine/preferences.h"
#include "platform/engine/runtime.h"

namespace platform::engine {

Application& Application::Instance() {
    return Service<Application>();
}

std::string Application::DeviceId() const {
    constexpr std::string_view kKey = "deviceUniqueIdentifier";
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetString(kKey).empty()) {
        // Not from the device's own stream: two devices with one seed are still two devices.
        std::random_device entropy;
        preferences.SetString(kKey,
                              fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
        preferences.Save();
    }
    return preferences.GetString(kKey);
}

}  // namespace platform::engine
