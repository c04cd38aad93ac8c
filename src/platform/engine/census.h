// The component types that the program's code can add to an object, among those that ask to be counted with a public
// `static constexpr bool kCounted = true` (derived classes inherit it). A type is entered when the code that adds it is
// compiled, so the census is whole when the program starts, before any is made: a fresh one, made apart from any
// object, tells what the type declares. The networking layer sums up its behaviours' calls and fields so.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::engine {

struct CensusEntry {
    std::string name;  // the class's full name
    std::unique_ptr<Component> (*make)();
};

// In the order of their names.
std::vector<CensusEntry> Census();

namespace census {

// A type's full name, with its namespaces.
std::string FullName(const std::type_info& type);
bool Enter(std::string name, std::unique_ptr<Component> (*make)());

template <class T>
inline const bool kEntered =
    Enter(FullName(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });

// Object::Add<T> calls it.
template <class T>
void Count() {
    if constexpr (requires { T::kCounted; } && std::is_default_constructible_v<T>) {
        if constexpr (T::kCounted) (void)kEntered<T>;
    }
}

}  // namespace census
}  // namespace platform::engine
