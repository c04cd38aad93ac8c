// Plays a recipe's tracks together and levels the result.
#pragma once

#include <string>
#include <vector>

#include "sound/recipe.h"

namespace tools::sound {

// Left and right samples in turn, never beyond ±1.
using Stereo = std::vector<float>;

Stereo MixDown(const Recipe& recipe);
// A 16-bit WAV file.
std::string EncodeWave(const Stereo& sound);

}  // namespace tools::sound
