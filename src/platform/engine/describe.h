// Walks the one field list of a record, and names the values of an enumeration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/engine/fwd.h"

namespace platform::engine {

// A type with a BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS.
template <class T>
concept Record = boost::describe::has_describe_members<std::remove_cv_t<T>>::value;

// An enumeration with a BOOST_DESCRIBE_ENUM.
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

// Calls visit(name, field) for each field in the listed order, those of described bases first.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_cv_t<T>, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(const std::string& name) {
    E value{};
    return boost::describe::enum_from_string(name.c_str(), value) ? std::optional(value) : std::nullopt;
}

// A class's name without its namespaces, for logs and object names.
std::string TypeName(const std::type_info& type);

}  // namespace platform::engine
