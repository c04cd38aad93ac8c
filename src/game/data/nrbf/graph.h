// The objects of an MS-NRBF stream as plain data. Reading a stream builds only this: it never makes a class it names.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace game::data::nrbf {

// The bytes are no stream that we accept.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    SerializationHeaderRecord = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The declared type of a member or of an array's elements.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // of Primitive and PrimitiveArray
    std::string className;                           // of SystemClass and Class
};

struct Member {
    std::string name;
    Type type;
};

struct ClassLayout {
    std::string name;
    bool isSystem = false;     // otherwise it is in the game's library
    bool isValueType = false;  // written in place instead of by reference
    std::vector<Member> members;
};

struct Link {
    std::int32_t id = 0;
};

// Null, a primitive or another node. The primitives that we never write are read as the nearest of these.
using Value = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, float, double, Link>;

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // one for each member
};

struct Array {
    Type elementType;
    std::vector<Value> values;
};

using Node = std::variant<std::string, Instance, Array>;

struct Graph {
    std::map<std::int32_t, Node> nodes;
    Link root;
};

// The name under which the game's own classes are written. Readers do not depend on it.
inline constexpr char kGameLibrary[] = "Romp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// What a reader accepts, far above anything the game writes.
inline constexpr std::size_t kMaxStreamBytes = 4 << 20;
inline constexpr std::size_t kMaxValues = 1 << 16;
inline constexpr int kMaxMembers = 64;
inline constexpr int kMaxDepth = 16;

// Object ids are given in the order of first encounter, whatever the graph's own ids are.
std::string WriteStream(const Graph& graph);

// Throws a FormatError. Every link of the result leads to a node.
Graph ReadStream(std::string_view bytes);

}  // namespace game::data::nrbf
