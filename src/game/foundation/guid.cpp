#include "game/foundation/guid.h"

#include "game/prelude.h"

namespace game::foundation {

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = Random::Pick(std::string_view("0123456789abcdef"));
        if (digit == 'y') digit = Random::Pick(std::string_view("89ab"));
    }
    return guid;
}

}  // namespace game::foundation
