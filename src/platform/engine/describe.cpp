/*
 * Shortens a demangled type name to the part after its last scope.
 */
#include "platform/engine/describe.h"

#include <boost/core/demangle.hpp>

namespace platform::engine {

std::string TypeName(const std::type_info& type) {
    const std::string full = boost::core::demangle(type.name());
    // Searches backwards from the first '<', so scopes within template arguments are ignored:
    // a::B<c::D> gives B<c::D>.
    const std::size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace platform::engine
