// The one synthesiser behind every instrument: two oscillators and noise, through a filter and an envelope.
#pragma once

#include <vector>

#include "sound/recipe.h"

namespace tools::sound {

inline constexpr int kSampleRate = 44100;

// A note that is held for `seconds`, with its release after that.
std::vector<float> Synthesize(const Instrument& instrument, float pitch, float seconds);

}  // namespace tools::sound
