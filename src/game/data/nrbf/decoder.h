// Fills records, lists and maps from an MS-NRBF stream. It follows the C++ type, never the stream, so a stream cannot
// lead it in circles.
#pragma once

#include <span>

#include "game/data/nrbf/class_names.h"
#include "game/data/records/scalar_conversion.h"

namespace game::data::nrbf {

// What a Decoder does that does not depend on its type.
class GraphView {
public:
    // Throws a FormatError unless the bytes are a stream of the system's containers and of `knownClasses`.
    GraphView(std::string_view bytes, const std::set<std::string>& knownClasses);

    Value Root() const { return graph.root; }

    // `className` is without type arguments.
    const Instance& InstanceOf(const Value& value, std::string_view className) const;
    static const Value& MemberOf(const Instance& instance, std::string_view name);
    static const Value* FindMember(const Instance& instance, std::string_view name);

    Json ScalarOf(const Value& value);
    std::span<const Value> ItemsOfList(const Value& list);
    std::span<const Value> PairsOfMap(const Value& map);
    std::vector<std::pair<std::string, Value>> EntriesOfTable(const Value& table);

private:
    template <class Kind>
    const Kind* NodeOf(const Value& value) const;
    std::span<const Value> ArrayMember(const Instance& instance, std::string_view name);
    // One long text or list can be referred to many times, so what is copied out needs a bound of its own.
    void Spend(std::size_t bytes);

    Graph graph;
    std::size_t bytesLeft = 4 * kMaxStreamBytes;
};

// Decoding throws std::invalid_argument on a value that does not fit, and a FormatError on a malformed list or map.
template <class T>
class Decoder {
public:
    // Throws a FormatError on bytes that are no stream, or that name a class which a T cannot hold.
    explicit Decoder(std::string_view bytes, ClassNames names = {}) : names(names), view(bytes, KnownClasses(names)) {}

    // A list or a map that is the top object.
    T Decode() {
        T value;
        Read(view.Root(), value);
        return value;
    }

    // The counterpart of EncodeAsTable. After a throw, `record` holds the fields that came before.
    void DecodeTable(T& record) {
        for (const auto& [key, value] : view.EntriesOfTable(view.Root())) {
            ForEachField(record, [&](std::string_view name, auto& field) {
                if (name == key) Read(value, field);
            });
        }
    }

private:
    static std::set<std::string> KnownClasses(ClassNames names) {
        std::set<std::string> known;
        names.CollectOurs<T>(known);
        return known;
    }

    template <class Target>
    void Read(const Value& value, Target& target) {
        if constexpr (Scalar<Target>) {
            ConvertScalar(view.ScalarOf(value), target);
        } else if (!std::holds_alternative<std::monostate>(value)) {
            Target whole{};
            ReadObject(value, whole);
            target = std::move(whole);
        }
    }

    template <class Target>
    void ReadObject(const Value& value, Target& target) {
        if constexpr (Optional<Target>) {
            Read(value, target.emplace());
        } else if constexpr (List<Target>) {
            for (const Value& item : view.ItemsOfList(value)) Read(item, target.emplace_back());
        } else if constexpr (Map<Target>) {
            for (const Value& pair : view.PairsOfMap(value)) {
                const Instance& entry = view.InstanceOf(pair, kPairClass);
                typename Target::key_type key{};
                Read(view.MemberOf(entry, "key"), key);
                Read(view.MemberOf(entry, "value"), target[key]);
            }
        } else if constexpr (std::is_enum_v<Target>) {
            std::int32_t number = 0;
            Read(view.MemberOf(view.InstanceOf(value, names.Of<Target>()), "value__"), number);
            target = static_cast<Target>(number);
        } else {
            const Instance& instance = view.InstanceOf(value, names.Of<Target>());
            ForEachField(target, [&](std::string_view name, auto& field) {
                if (const Value* member = view.FindMember(instance, name)) Read(*member, field);
            });
        }
    }

    ClassNames names;
    GraphView view;
};

}  // namespace game::data::nrbf
