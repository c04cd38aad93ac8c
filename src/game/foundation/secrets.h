// Checks a password that a peer has sent.
#pragma once

#include <string_view>

namespace game::foundation {

// How long it takes tells nothing of how much of `shown` was right.
bool IsSameSecret(std::string_view shown, std::string_view secret);

}  // namespace game::foundation
