/*
 * Turns layer names into bit positions and masks. The constructor loads the names and starts with
 * every layer meeting every other, then clears the pairs listed as apart. A layer's place in the
 * list is its number, so reordering the file renumbers the layers.
 */
#include "platform/engine/layers.h"

#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

struct LayerFile {
    std::vector<std::string> names;
    std::vector<std::array<std::string, 2>> apart;  // pairs that pass through each other
};
BOOST_DESCRIBE_STRUCT(LayerFile, (), (names, apart))

}  // namespace

Layers& Layers::Instance() {
    return Service<Layers>();
}

Layers::Layers() {
    const auto file = Assets::Instance().Load<LayerFile>("layers.json");
    if (file->names.size() > kCount) throw JsonError(fmt::format("layers.json: names: more than {} layers", kCount));
    // Must come before the loop, as IndexOf searches `names`.
    names = file->names;
    meeting.fill(kAllLayers);
    for (const auto& [a, b] : file->apart) {
        // Both directions are cleared to keep the table symmetric. For layers 1 and 3, meeting[1]
        // loses bit 3 and meeting[3] loses bit 1.
        meeting[IndexOf(a)] &= ~(LayerMask{1} << IndexOf(b));
        meeting[IndexOf(b)] &= ~(LayerMask{1} << IndexOf(a));
    }
}

int Layers::Named(std::string_view name) {
    return Instance().IndexOf(name);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) mask |= LayerMask{1} << Named(name);
    return mask;
}

int Layers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("layers.json names no layer \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

}  // namespace platform::engine
