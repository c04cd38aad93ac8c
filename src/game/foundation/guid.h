// Identifiers that nobody else has.
#pragma once

#include <string>

namespace game::foundation {

// "0c9e2d71-b3a8-4f15-9d6e-27a4b8c1e053". It comes from the device's random stream, so it is no secret.
std::string NewGuid();

}  // namespace game::foundation
