/*
 * Writes a Graph as a stream, starting at the root and reaching the other nodes through their
 * links. Write works off a queue: WriteLink either writes a node on the spot or puts a reference
 * and lets Schedule queue the node for later. An id is thus often in the stream before its object
 * is. Nodes that no link reaches from the root are not written. Layouts and the library are
 * described at their first use and named by id afterwards.
 */
#include <algorithm>
#include <bit>
#include <deque>

#include "game/data/nrbf/graph.h"

namespace game::data::nrbf {
namespace {

// Put copies numbers as they lie in memory, and the format wants them little-endian.
static_assert(std::endian::native == std::endian::little);

// The tag that goes before a primitive whose declared type does not tell what it is. Double is the
// fallback, so a new alternative in Value needs a line of its own here.
template <class T>
constexpr PrimitiveType kBoxedAs = std::same_as<T, bool>            ? PrimitiveType::Boolean
                                   : std::same_as<T, std::int32_t>  ? PrimitiveType::Int32
                                   : std::same_as<T, std::uint32_t> ? PrimitiveType::UInt32
                                   : std::same_as<T, std::int64_t>  ? PrimitiveType::Int64
                                   : std::same_as<T, float>         ? PrimitiveType::Single
                                                                    : PrimitiveType::Double;

bool IsNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

class StreamWriter {
public:
    explicit StreamWriter(const Graph& graph) : graph(graph) {}

    std::string Write() {
        Put(RecordType::SerializationHeaderRecord, Schedule(graph.root), -1, 1, 0);
        for (; !scheduled.empty(); scheduled.pop_front()) {
            const Node& node = graph.nodes.at(scheduled.front().id);
            std::visit([&](const auto& content) { WriteNode(streamIds.at(scheduled.front().id), content); }, node);
        }
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // Writes the arguments from left to right, each as wide as its C++ type: a plain 1 takes four
    // bytes. That is why callers cast or use typed constants.
    template <class... Scalars>
    void Put(Scalars... scalars) {
        (bytes.append(reinterpret_cast<const char*>(&scalars), sizeof scalars), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // The cast keeps the low eight bits, of which the top one says that more follow. A length
        // of 200 becomes C8 01.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    void PutTypeDetail(const Type& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Put(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) PutText(type.className);
        if (type.kind == BinaryType::Class) Put(libraryId);
    }

    // Gives the node's stream id at once, while its body follows later. A node is queued only when
    // it is new, so graphs with cycles come to an end.
    std::int32_t Schedule(Link link) {
        const auto [entry, isNew] = streamIds.try_emplace(link.id, nextId);
        if (isNew) {
            ++nextId;
            scheduled.push_back(link);
        }
        return entry->second;
    }

    // Writes a record of its own, so it has to run before the first byte of the record that needs
    // the library. Ids start at 1, which leaves 0 to mean that it is not declared yet.
    void DeclareLibrary() {
        if (libraryId != 0) return;
        libraryId = nextId++;
        Put(RecordType::BinaryLibrary, libraryId);
        PutText(kGameLibrary);
    }

    void WriteNode(std::int32_t id, const std::string& text) {
        Put(RecordType::BinaryObjectString, id);
        PutText(text);
    }

    void WriteNode(std::int32_t id, const Instance& instance) {
        const ClassLayout& layout = *instance.layout;
        // A map that is empty has a member less than one that is not, so the name alone does not tell the layout.
        const auto [first, isNew] = firstOfLayout.try_emplace({layout.name, layout.members.size()}, id);
        if (isNew) {
            WriteLayout(id, layout);
        } else {
            // Names the object that carried the layout. That one was entered before its values
            // were written, so even an object nested in it can refer back.
            Put(RecordType::ClassWithId, id, first->second);
        }
        for (std::size_t i = 0; i < layout.members.size(); ++i) WriteValue(instance.values[i], layout.members[i].type);
    }

    void WriteLayout(std::int32_t id, const ClassLayout& layout) {
        const auto isOurs = [](const Member& member) { return member.type.kind == BinaryType::Class; };
        // A system class can have members of the game's classes, and their details name the
        // library too.
        if (!layout.isSystem || std::ranges::any_of(layout.members, isOurs)) DeclareLibrary();
        Put(layout.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(layout.name);
        Put(static_cast<std::int32_t>(layout.members.size()));
        for (const Member& member : layout.members) PutText(member.name);
        for (const Member& member : layout.members) Put(member.type.kind);
        for (const Member& member : layout.members) PutTypeDetail(member.type);
        if (!layout.isSystem) Put(libraryId);
    }

    void WriteNode(std::int32_t id, const Array& array) {
        WriteArrayHead(id, array.elementType, static_cast<std::int32_t>(array.values.size()));
        for (auto value = array.values.begin(); value != array.values.end();) {
            const auto afterNulls = std::find_if_not(value, array.values.end(), IsNull);
            if (afterNulls == value) {
                // Nulls are gathered into runs: a, null, null, null, b becomes a, one run of 3 and
                // b.
                WriteValue(*value++, array.elementType);
            } else {
                WriteNulls(static_cast<std::int32_t>(afterNulls - value));
                value = afterNulls;
            }
        }
    }

    void WriteArrayHead(std::int32_t id, const Type& element, std::int32_t length) {
        if (element.kind == BinaryType::Object) return Put(RecordType::ArraySingleObject, id, length);
        if (element.kind == BinaryType::String) return Put(RecordType::ArraySingleString, id, length);
        if (element.kind == BinaryType::Class) DeclareLibrary();
        constexpr std::uint8_t kSingleDimensional = 0;
        constexpr std::int32_t kRank = 1;
        Put(RecordType::BinaryArray, id, kSingleDimensional, kRank, length, element.kind);
        PutTypeDetail(element);
    }

    // Picks the shortest record: one byte for a single null, two for up to 255, five beyond. A
    // null member has to come as a single one, since the reader takes runs only in arrays.
    void WriteNulls(std::int32_t count) {
        if (count == 1) return Put(RecordType::ObjectNull);
        if (count < 256) return Put(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
        Put(RecordType::ObjectNullMultiple, count);
    }

    void WriteValue(const Value& value, const Type& declared) {
        std::visit(
            [&]<class T>(const T& content) {
                if constexpr (std::same_as<T, std::monostate>) {
                    WriteNulls(1);
                } else if constexpr (std::same_as<T, Link>) {
                    WriteLink(content);
                } else if (declared.kind == BinaryType::Primitive) {
                    // No tag goes out, so the value has to hold the very type that was declared;
                    // otherwise the width would be wrong.
                    Put(content);
                } else {
                    Put(RecordType::MemberPrimitiveTyped, kBoxedAs<T>, content);
                }
            },
            value);
    }

    // A text is written in place the first time and by reference after that. A value type is
    // written in place every time, under a fresh negative id that is not remembered. With nextId
    // at 5 it gets -5, and the next object gets 6.
    void WriteLink(Link link) {
        const Node& node = graph.nodes.at(link.id);
        const auto* text = std::get_if<std::string>(&node);
        const auto* instance = std::get_if<Instance>(&node);
        if (text && !streamIds.contains(link.id)) {
            WriteNode(streamIds[link.id] = nextId++, *text);
        } else if (instance && instance->layout->isValueType) {
            WriteNode(-nextId++, *instance);
        } else {
            Put(RecordType::MemberReference, Schedule(link));
        }
    }

    const Graph& graph;
    std::string bytes;
    std::map<std::int32_t, std::int32_t> streamIds;
    std::deque<Link> scheduled;
    // The keys view names inside the graph, which has to outlive the writer.
    std::map<std::pair<std::string_view, std::size_t>, std::int32_t> firstOfLayout;
    std::int32_t nextId = 1;
    std::int32_t libraryId = 0;
};

}  // namespace

std::string WriteStream(const Graph& graph) {
    return StreamWriter(graph).Write();
}

}  // namespace game::data::nrbf
