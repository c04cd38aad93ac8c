// How C++ types are declared in a stream: texts, numbers, lists, maps, and described records and enumerations.
#pragma once

#include <set>

#include "game/data/nrbf/graph.h"
#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data::nrbf {

// A type without a value_type, such as int, simply fails the test instead of breaking the build.
// std::string has one but is not a vector, so it does not pass for a list.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = std::same_as<T, OrderedMap<typename T::key_type, typename T::mapped_type>>;
// A field that is left out while it is empty.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

inline constexpr char kSystemLibrary[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr char kTableClass[] = "System.Collections.Hashtable";
// The digit after the backtick counts the type parameters. The decoder compares these names with
// the bracketed arguments cut off.
inline constexpr char kListClass[] = "System.Collections.Generic.List`1";
inline constexpr char kMapClass[] = "System.Collections.Generic.Dictionary`2";
inline constexpr char kPairClass[] = "System.Collections.Generic.KeyValuePair`2";
inline constexpr char kComparerClass[] = "System.Collections.Generic.GenericEqualityComparer`1";

// Pairs a C++ number type with its tag in the stream and its system name. Only these exact types
// match; a std::int64_t, for example, ends at the throw.
template <class T>
constexpr std::pair<PrimitiveType, const char*> PrimitiveOf() {
    if constexpr (std::same_as<T, bool>) return {PrimitiveType::Boolean, "System.Boolean"};
    if constexpr (std::same_as<T, std::int32_t>) return {PrimitiveType::Int32, "System.Int32"};
    if constexpr (std::same_as<T, std::uint32_t>) return {PrimitiveType::UInt32, "System.UInt32"};
    if constexpr (std::same_as<T, float>) return {PrimitiveType::Single, "System.Single"};
    if constexpr (std::same_as<T, double>) return {PrimitiveType::Double, "System.Double"};
    throw std::logic_error("no stream holds a number of this type");
}

// Gives each C++ type the name and the declared type it has in a stream. The encoder writes these
// names and the decoder compares them with what it finds, so both need the same prefix. The prefix
// is only a view, and its text must outlive this object.
struct ClassNames {
    // The game's classes go by their C++ names after this.
    std::string_view prefix;

    template <class T>
    std::string Of() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return PrimitiveOf<T>().second;
        } else if constexpr (std::same_as<T, std::string>) {
            return "System.String";
        } else if constexpr (List<T>) {
            return Generic<typename T::value_type>(kListClass);
        } else if constexpr (Map<T>) {
            return Generic<typename T::key_type, typename T::mapped_type>(kMapClass);
        } else {
            return std::string(prefix) + TypeName(typeid(T));
        }
    }

    // "Name`2[[First, its library],[Second, its library]]"
    template <class... Arguments>
    std::string Generic(std::string_view name) const {
        // Each argument adds ",[name, library]", and substr(1) drops the first comma. A
        // std::vector<std::int32_t> thus gets the list's name followed by "[[System.Int32,
        // mscorlib, ...]]". There must be at least one argument, as substr(1) throws on an empty
        // text.
        std::string arguments;
        ((arguments += fmt::format(",[{}, {}]", Of<Arguments>(), kIsOurs<Arguments> ? kGameLibrary : kSystemLibrary)),
         ...);
        return fmt::format("{}[{}]", name, arguments.substr(1));
    }

    template <class T>
    Type Declared() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return {BinaryType::Primitive, PrimitiveOf<T>().first};
        } else if constexpr (std::same_as<T, std::string>) {
            return {BinaryType::String};
        } else {
            // Records and enumerations count as the game's own classes, while lists and maps are
            // system classes whatever they hold.
            return {.kind = kIsOurs<T> ? BinaryType::Class : BinaryType::SystemClass, .className = Of<T>()};
        }
    }

    // Adds the game's classes that a T can hold, itself included.
    template <class T>
    void CollectOurs(std::set<std::string>& names) const {
        if constexpr (kIsOurs<T>) names.insert(Of<T>());
        if constexpr (List<T> || Optional<T>) CollectOurs<typename T::value_type>(names);
        if constexpr (Map<T>) CollectOurs<typename T::mapped_type>(names);
        if constexpr (Record<T>) {
            // The sample only supplies the types of the fields; its values are not looked at. The
            // walk goes on into each field's type without checking what is already in the set, so
            // a record must not contain its own type, even through a list.
            const T sample{};
            ForEachField(sample, [&]<class Field>(std::string_view, const Field&) { CollectOurs<Field>(names); });
        }
    }

private:
    template <class T>
    static constexpr bool kIsOurs = Record<T> || std::is_enum_v<T>;
};

}  // namespace game::data::nrbf
