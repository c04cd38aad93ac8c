/*
 * Turns the bytes of a stream into a Graph in one forward pass. After the header, Read hands each
 * top-level record to ReadNode, which takes the id and stores what ReadContent makes of the rest.
 * Instances and arrays get their values through ReadValue, which comes back to ReadNode for an
 * object written in place, so the depth is passed along. The methods share one shrinking view of
 * the input, so the order of the calls has to be the order of the format.
 */
#include <bit>
#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "game/data/nrbf/graph.h"

namespace game::data::nrbf {
namespace {

class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : rest(bytes) {}

    Graph Read() {
        if (rest.size() > kMaxStreamBytes) throw FormatError("the stream is too long");
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadNode(type, 0);
        // An object may be referred to before its record comes, so a missing one shows only at the
        // end. The root's id is in this list too.
        for (const Link link : references) {
            if (!graph.nodes.contains(link.id)) throw FormatError(fmt::format("object {} is missing", link.id));
        }
        return std::move(graph);
    }

private:
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw FormatError("the stream ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Copies the bytes, since a number may lie at any offset. The host's byte order is taken as
    // the stream's, and stream_writer.cpp asserts that it is little-endian. An enum read this way
    // may hold a value without a name, so the callers have to reject those.
    template <class T>
    T Get() {
        T scalar;
        std::memcpy(&scalar, Take(sizeof scalar).data(), sizeof scalar);
        return scalar;
    }

    // The length comes first, seven bits a byte from the lowest up, and a set top bit says that
    // another byte follows. AC 02 gives 0x2C + (2 << 7) = 300. Five bytes are the most.
    std::string GetText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Get<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
        throw FormatError("a text's length has no end");
    }

    std::size_t GetCount(std::size_t most) {
        const auto count = Get<std::int32_t>();
        if (count < 0 || static_cast<std::size_t>(count) > most) throw FormatError("a count is out of range");
        return count;
    }

    // A run of nulls takes five bytes whatever its length, so the stream's size alone does not bound the memory.
    void Spend(std::size_t values) {
        if (values > valuesLeft) throw FormatError("the stream holds too many values");
        valuesLeft -= values;
    }

    void ReadHeader() {
        if (Get<RecordType>() != RecordType::SerializationHeaderRecord) throw FormatError("the stream has no header");
        graph.root = GetReference();
        Get<std::int32_t>();
        if (Get<std::int32_t>() != 1 || Get<std::int32_t>() != 0) throw FormatError("the stream's version is unknown");
    }

    Link GetReference() { return references.emplace_back(Get<std::int32_t>()); }

    // A library may be declared before any record, and we have no use for it.
    RecordType NextRecord() {
        RecordType type = Get<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Get<RecordType>()) {
            Get<std::int32_t>();
            GetText();
        }
        return type;
    }

    // The content is read before the id is stored, so nested objects enter the map first, and an
    // id shared by an object and its own child fails here like any other duplicate. A top-level
    // object has depth 0, and one at depth 17 is refused.
    Link ReadNode(RecordType type, int depth) {
        if (depth > kMaxDepth) throw FormatError("the objects are nested too deeply");
        Spend(1);
        const auto id = Get<std::int32_t>();
        if (!graph.nodes.emplace(id, ReadContent(type, id, depth + 1)).second) {
            throw FormatError(fmt::format("object {} is there twice", id));
        }
        return {id};
    }

    Node ReadContent(RecordType type, std::int32_t id, int depth) {
        switch (type) {
            case RecordType::BinaryObjectString:
                return GetText();
            case RecordType::SystemClassWithMembersAndTypes:
                // The layout is stored before any member is read, so a nested object of the same
                // class can already name this one through ClassWithId.
                return ReadInstance(layouts[id] = ReadLayout(true), depth);
            case RecordType::ClassWithMembersAndTypes:
                return ReadInstance(layouts[id] = ReadLayout(false), depth);
            case RecordType::ClassWithId:
                return ReadInstance(GetEarlierLayout(), depth);
            case RecordType::ArraySingleObject:
                return ReadArray(GetCount(kMaxValues), {BinaryType::Object}, depth);
            case RecordType::ArraySingleString:
                return ReadArray(GetCount(kMaxValues), {BinaryType::String}, depth);
            case RecordType::ArraySinglePrimitive: {
                // Needs a statement of its own: the order in which a call's arguments are
                // evaluated is not fixed, and the length has to leave the stream before the type.
                const std::size_t length = GetCount(kMaxValues);
                return ReadArray(length, ReadType(BinaryType::Primitive), depth);
            }
            case RecordType::BinaryArray: {
                if (Get<std::uint8_t>() != 0 || Get<std::int32_t>() != 1) throw FormatError("an array is not flat");
                const std::size_t length = GetCount(kMaxValues);
                return ReadArray(length, ReadType(Get<BinaryType>()), depth);
            }
            default:
                throw FormatError(fmt::format("record type {} is out of place", static_cast<int>(type)));
        }
    }

    std::shared_ptr<const ClassLayout> GetEarlierLayout() {
        const auto found = layouts.find(Get<std::int32_t>());
        if (found == layouts.end()) throw FormatError("an object's class was not described");
        return found->second;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(bool isSystem) {
        ClassLayout layout{.name = GetText(), .isSystem = isSystem};
        layout.members.resize(GetCount(kMaxMembers));
        for (Member& member : layout.members) member.name = GetText();
        // Names, kinds and details lie in three separate runs, hence the three loops. Two members
        // come as name, name, kind, kind, detail, detail.
        for (Member& member : layout.members) member.type.kind = Get<BinaryType>();
        for (Member& member : layout.members) member.type = ReadType(member.type.kind);
        if (!isSystem) Get<std::int32_t>();
        return std::make_shared<const ClassLayout>(std::move(layout));
    }

    // Consumes exactly the detail that belongs to the kind: one byte for a Primitive, nothing for
    // a String, a name and a library id for a Class.
    Type ReadType(BinaryType kind) {
        if (kind > BinaryType::PrimitiveArray) throw FormatError("a member's type is unknown");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) type.primitive = Get<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = GetText();
        if (kind == BinaryType::Class) Get<std::int32_t>();
        return type;
    }

    Instance ReadInstance(std::shared_ptr<const ClassLayout> layout, int depth) {
        // Has to come before the move below, which empties the pointer.
        Spend(layout->members.size());
        Instance instance{std::move(layout)};
        for (const Member& member : instance.layout->members) {
            const bool isRaw = member.type.kind == BinaryType::Primitive;
            // A primitive is its bare bytes, without a record type. Any other member is one whole
            // record; runs of nulls are understood only in arrays and end in an error here.
            instance.values.push_back(isRaw ? ReadPrimitive(member.type.primitive) : ReadValue(NextRecord(), depth));
        }
        return instance;
    }

    Array ReadArray(std::size_t length, Type element, int depth) {
        Spend(length);
        std::vector<Value> values;
        while (values.size() < length) {
            if (element.kind == BinaryType::Primitive) {
                values.push_back(ReadPrimitive(element.primitive));
            } else if (const RecordType type = NextRecord(); type == RecordType::ObjectNullMultiple256) {
                // The added values are default ones, which means null. A run may pass the end:
                // with a length of 3, one value and a run of 3 make 4, and the check after the
                // loop refuses that.
                values.resize(values.size() + Get<std::uint8_t>());
            } else if (type == RecordType::ObjectNullMultiple) {
                values.resize(values.size() + GetCount(length));
            } else {
                values.push_back(ReadValue(type, depth));
            }
        }
        if (values.size() > length) throw FormatError("an array holds more than its length");
        return {std::move(element), std::move(values)};
    }

    Value ReadValue(RecordType type, int depth) {
        if (type == RecordType::ObjectNull) return {};
        if (type == RecordType::MemberReference) return GetReference();
        if (type == RecordType::MemberPrimitiveTyped) return ReadPrimitive(Get<PrimitiveType>());
        return ReadNode(type, depth);
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Get<std::uint8_t>() != 0;
            case PrimitiveType::Byte:
                return std::int32_t{Get<std::uint8_t>()};
            case PrimitiveType::SByte:
                return std::int32_t{Get<std::int8_t>()};
            case PrimitiveType::Int16:
                return std::int32_t{Get<std::int16_t>()};
            case PrimitiveType::UInt16:
                return std::int32_t{Get<std::uint16_t>()};
            case PrimitiveType::Int32:
                return Get<std::int32_t>();
            case PrimitiveType::UInt32:
                return Get<std::uint32_t>();
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return Get<std::int64_t>();
            case PrimitiveType::UInt64:
                // Above 2^53 a double cannot hold every integer, so large values may be rounded.
                return static_cast<double>(Get<std::uint64_t>());
            case PrimitiveType::Single:
                return Get<float>();
            case PrimitiveType::Double:
                return Get<double>();
            case PrimitiveType::Char:
                return ReadChar();
            case PrimitiveType::Decimal:
                return ReadDecimal();
        }
        throw FormatError("a primitive's type is unknown");
    }

    // One character in UTF-8, as its code point.
    std::int32_t ReadChar() {
        const auto lead = Get<std::uint8_t>();
        // The leading ones of the first byte give the length: 0 for ASCII, 2 to 4 for longer
        // characters, while 1 marks a continuation byte. C3 A9 has two, so the code is 3 << 6 |
        // 0x29 = 233.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) throw FormatError("a character is not UTF-8");
        std::int32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) code = code << 6 | (Get<std::uint8_t>() & 0x3F);
        return code;
    }

    // A decimal travels as text. from_chars ignores the locale, so the decimal point is a dot
    // everywhere.
    double ReadDecimal() {
        const std::string digits = GetText();
        double number = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) {
            throw FormatError("a decimal is no number");
        }
        return number;
    }

    std::string_view rest;
    Graph graph;
    // Keyed by the id of the object that brought the layout; later instances share it.
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts;
    std::vector<Link> references;
    // One budget for the whole stream. An array of 3 primitives costs 4: itself and its values.
    std::size_t valuesLeft = kMaxValues;
};

}  // namespace

Graph ReadStream(std::string_view bytes) {
    return StreamReader(bytes).Read();
}

}  // namespace game::data::nrbf
