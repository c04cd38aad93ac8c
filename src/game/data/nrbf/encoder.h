// Turns records, lists and maps into an MS-NRBF stream.
#pragma once

#include "game/data/nrbf/class_names.h"

namespace game::data::nrbf {

// Good for one stream.
class Encoder {
public:
    // A Decoder must be given the same prefix to recognise the game's classes in this stream.
    explicit Encoder(ClassNames names = {}) : names(names) {}

    // A list or a map as the top object.
    template <class T>
    std::string Encode(const T& value) {
        return Finish(Add(value));
    }

    // A record as a table of its fields by name, which a build with other fields can still read.
    template <Record T>
    std::string EncodeAsTable(const T& record) {
        Array keys, values;
        ForEachField(record, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (Optional<Field>) {
                // An empty optional leaves out its name along with its value, which keeps the two
                // arrays in step. On decoding, such a field keeps what the record already held.
                if (!field) return;
            }
            keys.values.push_back(AddText(std::string(name)));
            values.values.push_back(Add(field));
        });
        return Finish(AddTable(std::move(keys), std::move(values)));
    }

private:
    // One member on its way into an instance: AddInstance moves the name and type to the layout
    // and the value to the node. A value that is left out is null.
    struct Entry {
        std::string name;
        Type type;
        Value value;
    };

    // Numbers stay inline in the value that refers to them. Texts, containers, enumerations and
    // records become nodes, and only a link to them is returned. The recursion follows the
    // contents, so a record's fields are in the graph before the record itself.
    template <class T>
    Value Add(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (std::same_as<T, std::string>) {
            return AddText(value);
        } else if constexpr (Optional<T>) {
            return value ? Add(*value) : Value{};
        } else if constexpr (List<T>) {
            return AddList(value);
        } else if constexpr (Map<T>) {
            return AddMap(value);
        } else if constexpr (std::is_enum_v<T>) {
            // An enumeration is an instance with a single 32-bit member, "value__", which the
            // decoder reads back by that name.
            return AddInstance({.name = names.Of<T>(), .isValueType = true},
                               {EntryOf("value__", static_cast<std::int32_t>(value))});
        } else {
            std::vector<Entry> entries;
            // Members are written in the order in which the record describes its fields.
            ForEachField(value, [&](auto name, const auto& field) { entries.push_back(EntryOf(name, field)); });
            return AddInstance({names.Of<T>()}, std::move(entries));
        }
    }

    // The declared type comes from the C++ type alone, so it is the same whatever the value holds.
    template <class T>
    Entry EntryOf(std::string_view name, const T& value) {
        return {std::string(name), names.Declared<T>(), Add(value)};
    }

    template <class T>
    Link AddList(const std::vector<T>& list) {
        // The element type is set before any item is added, so an empty list still declares what
        // it would hold.
        Array items{names.Declared<T>()};
        for (const T& item : list) items.values.push_back(Add(item));
        return AddList(names.Of<std::vector<T>>(), std::move(items));
    }

    // Each entry becomes an instance of its own with the members "key" and "value", in the map's
    // order. Points of {7: 100, 9: 50} give two pairs, with 7 first. The overload in encoder.cpp
    // then wraps the pairs in the map's own instance.
    template <class K, class V>
    Link AddMap(const OrderedMap<K, V>& map) {
        const std::string pairClass = names.Generic<K, V>(kPairClass);
        Array pairs{{.kind = BinaryType::SystemClass, .className = pairClass}};
        for (const auto& [key, value] : map) {
            pairs.values.push_back(AddInstance({.name = pairClass, .isSystem = true, .isValueType = true},
                                               {EntryOf("key", key), EntryOf("value", value)}));
        }
        return AddMap(names.Of<OrderedMap<K, V>>(), names.Generic<K>(kComparerClass), std::move(pairs));
    }

    Link AddNode(Node node);
    Link AddText(const std::string& text);
    Link AddInstance(ClassLayout layout, std::vector<Entry> entries);
    Link AddList(std::string className, Array items);
    Link AddMap(std::string className, const std::string& comparerClass, Array pairs);
    Link AddTable(Array keys, Array values);
    std::string Finish(const Value& root);

    ClassNames names;
    Graph graph;
    // The link of each text already in the graph, by its content. Field names from EncodeAsTable
    // and text values share it.
    std::map<std::string, Link> texts;
    std::map<std::string, Link> emptyArrays;  // by the list's class
};

}  // namespace game::data::nrbf
