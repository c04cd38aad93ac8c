/*
 * Compares lengths first, then all bytes with CRYPTO_memcmp, whose time doesn't depend on where
 * they differ.
 */
#include "game/core/foundation/secrets.h"

#include <openssl/crypto.h>

namespace game::core {

bool IsSameSecret(std::string_view shown, std::string_view secret) {
    return shown.size() == secret.size() && CRYPTO_memcmp(shown.data(), secret.data(), secret.size()) == 0;
}

}  // namespace game::core
