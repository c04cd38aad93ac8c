// Taps, drags, types and presses keys at random on the current device, and watches for dead ends.
#pragma once

#include <set>
#include <string>

#include "platform/engine/random.h"

namespace tools {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    // Call it once a frame. Throws when the screen has offered nothing and shown nothing new for too long.
    void Act(double now);

    // The scenes it has been in and the controls it has pressed.
    const std::set<std::string>& Visited() const { return visited; }

private:
    void TapAControl(const std::vector<std::string>& names);
    void DragAnywhere();
    void PressAKey();
    void TypeNonsense();
    void CheckForDeadEnd(double now, bool hasControls);
    platform::Vec2 AnyPoint();

    template <class List>
    auto Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }

    platform::RandomStream random;
    double nextActAt = 0;
    double lastChangeAt = 0;
    std::vector<std::string> lastTexts;
    std::set<std::string> visited;
};

}  // namespace tools
