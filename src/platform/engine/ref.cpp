/*
 * Builds the error for using an absent Ref, cutting the pointer type's name at its last `*`.
 */
#include "platform/engine/ref.h"

#include <stdexcept>

#include "platform/engine/describe.h"

namespace platform::engine {

void ThrowAbsent(const std::type_info& pointerType) {
    const std::string name = TypeName(pointerType);
    throw std::logic_error("used an absent " + name.substr(0, name.rfind('*')));
}

}  // namespace platform::engine
