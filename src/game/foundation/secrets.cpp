/*
 * Compares two byte strings, checking the lengths first because CRYPTO_memcmp reads secret.size()
 * bytes from both.
 */
#include "game/foundation/secrets.h"

#include <openssl/crypto.h>

namespace game::foundation {

bool IsSameSecret(std::string_view shown, std::string_view secret) {
    return shown.size() == secret.size() && CRYPTO_memcmp(shown.data(), secret.data(), secret.size()) == 0;
}

}  // namespace game::foundation
