/*
 * Labels are settled one by one in the order given, each pushed up past those already settled, and
 * the rises are returned in that same order.
 */
#include "platform/ui/label_layout.h"

namespace platform::ui {
namespace {

bool Cover(const LabelBounds& a, const LabelBounds& b, float gap) {
    // The comparisons are strict, so labels exactly `gap` apart do not count as covering.
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

}  // namespace

std::vector<float> LiftLabelsApart(std::span<const LabelBounds> nearestFirst, float gap) {
    std::vector<float> lifts;
    std::vector<LabelBounds> settled;
    for (const LabelBounds& label : nearestFirst) {
        LabelBounds moved = label;
        // Every rise clears one settled label for good, so this ends.
        for (bool rose = true; rose;) {
            rose = false;
            for (const LabelBounds& other : settled) {
                if (!Cover(moved, other, gap)) continue;
                // With a settled top at 30, a gap of 4 and this bottom at 20, the rise is 14.
                const float rise = other.max.y + gap - moved.min.y;
                moved.min.y += rise;
                moved.max.y += rise;
                rose = true;
            }
        }
        lifts.push_back(moved.min.y - label.min.y);
        settled.push_back(moved);
    }
    return lifts;
}

}  // namespace platform::ui
