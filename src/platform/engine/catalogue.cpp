#include "platform/engine/catalogue.h"

namespace platform::engine {

void RegisterComponents([[maybe_unused]] ComponentTypes& types) {
}

}  // namespace platform::engine
