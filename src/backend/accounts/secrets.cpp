/*
 * Draws random tokens and ids and hashes and verifies passwords with libsodium, which is started
 * before each use.
 */
#include "backend/accounts/secrets.h"

#include <stdexcept>
#include <string_view>

#include <sodium.h>

namespace backend {
namespace {

void StartSodium() {
    // A repeated call returns 1 and does nothing more; only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string RandomText(std::size_t length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    StartSodium();
    std::string text(length, ' ');
    for (char& letter : text) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return text;
}

}  // namespace

std::string NewToken() {
    // One of 62 letters carries about 5.95 bits, so 43 give just over 256, where 42 would give
    // 250.
    return RandomText(43);
}

std::string NewUserId() {
    for (;;) {
        std::string id = RandomText(20);
        if (id.find("Guest") == id.npos) return id;
    }
}

std::optional<std::string> HashPassword(const std::string& password, HashCost cost) {
    StartSodium();
    char hash[crypto_pwhash_STRBYTES];
    const int status = crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.passes, cost.memory,
                                             crypto_pwhash_ALG_ARGON2ID13);
    // The text holds the salt and the cost too, so VerifyPassword needs nothing else beside the
    // password.
    return status == 0 ? std::optional<std::string>(hash) : std::nullopt;
}

bool VerifyPassword(const std::string& password, const std::string& hash) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace backend
