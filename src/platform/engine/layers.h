// The named layers of "layers.json", and which of them meet in physics.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

class Layers {
public:
    static constexpr int kCount = 32;

    static Layers& Instance();
    Layers();

    // Both throw on an unknown name.
    static int Named(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);

    // The layers that `layer` collides with and triggers on.
    LayerMask Meeting(int layer) const { return meeting.at(layer); }

private:
    int IndexOf(std::string_view name) const;

    std::vector<std::string> names;
    std::array<LayerMask, kCount> meeting{};
};

}  // namespace platform::engine
