// What the screens that open over the home scene ask of it: its panels, its top bar and its friends' button. The home
// scene's parts fill these in as they are made; until then each does nothing, as with no home scene loaded.
#pragma once

#include "game/prelude.h"

namespace game::kit {

struct HomeHooks {
    static HomeHooks& Instance() { return Service<HomeHooks>(); }

    // The home panel shows again, or gives way to a screen that covers it.
    std::function<void(bool)> showHomePanel = [](bool) {};
    // Back to the panel before the current one.
    std::function<void()> back = [] {};
    // The name of the panel on show, when the scene has started.
    std::function<std::optional<std::string>()> currentPanel = [] { return std::optional<std::string>(); };
    // The top bar shows the skin shop's counters, or the home panel's.
    std::function<void(bool)> showSkinShopBar = [](bool) {};
    // The friends' button has news: requests to answer.
    std::function<void(bool)> setFriendsRedDot = [](bool) {};
};

}  // namespace game::kit
