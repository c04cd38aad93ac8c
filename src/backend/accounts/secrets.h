// Random tokens and password hashes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace backend {

// What one Argon2id hash takes.
struct HashCost {
    unsigned passes = 2;
    std::size_t memory = 64 << 20;
};

// For a back-end whose passwords guard nothing.
inline constexpr HashCost kLeastHashCost{1, 8 << 10};

// 256 random bits. Only its Sha256 is ever stored.
std::string NewToken();
// The game takes any id that contains "Guest" for a guest's.
std::string NewUserId();

// Both are slow on purpose. The hash is empty when there is not enough memory.
std::optional<std::string> HashPassword(const std::string& password, HashCost cost);
bool VerifyPassword(const std::string& password, const std::string& hash);

}  // namespace backend
