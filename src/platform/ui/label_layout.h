// Keeps the labels that hang over the world from covering one another.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace platform::ui {

// A label's rectangle on the screen, in canvas units.
struct LabelBounds {
    Vec2 min{0};
    Vec2 max{0};
};

// How far each label must rise so that no two cover each other, given the nearest to the camera first. The nearer one
// keeps its place, because it belongs to the character in front; one behind it rises just clear of it, with `gap`
// between them.
std::vector<float> LiftLabelsApart(std::span<const LabelBounds> nearestFirst, float gap);

}  // namespace platform::ui
