// Seeded randomness that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/engine/math.h"

namespace platform::engine {

// Not for secrets.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    // Excludes `end`; an empty range gives `first`.
    int Range(int first, int end);
    // Includes both bounds.
    float Range(float least, float most);

private:
    std::uint64_t state;
};

// Draws from the current device's stream.
struct Random {
    static RandomStream& Stream();

    static int Range(int first, int end) { return Stream().Range(first, end); }
    static float Range(float least, float most) { return Stream().Range(least, most); }
    static float Value() { return Range(0.f, 1.f); }
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();

    template <class List>
    static auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
            std::swap(list[left - 1], list[Range(0, left)]);
        }
    }
};

}  // namespace platform::engine
