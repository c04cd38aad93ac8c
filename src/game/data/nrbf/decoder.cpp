/*
 * Gives checked access to the object graph parsed from a stream. Construction parses the bytes and
 * refuses a graph with an instance of an unknown class; after that, the accessors follow a link to
 * its node and check its kind or class before handing anything out. Lists and maps come back as
 * spans into the graph, which are good only as long as the view lives. Texts and arrays are
 * charged to one budget that lasts for the whole life of the view.
 */
#include "game/data/nrbf/decoder.h"

namespace game::data::nrbf {
namespace {

// Our maps are searched from end to end, so a huge one would take minutes to build.
constexpr std::size_t kMaxMapEntries = 4096;
constexpr std::size_t kLongestClassName = 1024;

// With no bracket, find gives npos and the whole name is kept.
std::string_view WithoutArguments(std::string_view className) {
    return className.substr(0, className.find('['));
}

bool IsKnown(const ClassLayout& layout, const std::set<std::string>& knownClasses) {
    // The length comes first, so an overlong name is refused before it is looked up or compared.
    if (layout.name.size() > kLongestClassName) return false;
    // A game class must match in full, prefix included, whereas a system class is matched without
    // its type arguments.
    if (!layout.isSystem) return knownClasses.contains(layout.name);
    // A map's comparer has no members and goes by many names.
    if (layout.members.empty()) return true;
    const std::string_view name = WithoutArguments(layout.name);
    return name == kTableClass || name == kListClass || name == kMapClass || name == kPairClass;
}

}  // namespace

GraphView::GraphView(std::string_view bytes, const std::set<std::string>& knownClasses) : graph(ReadStream(bytes)) {
    // Goes over all the nodes, so an unknown class is refused even where nothing reachable from
    // the root refers to it.
    for (const auto& [id, node] : graph.nodes) {
        const auto* instance = std::get_if<Instance>(&node);
        if (instance && !IsKnown(*instance->layout, knownClasses)) {
            throw FormatError(fmt::format("the class {:.100?} is unknown", instance->layout->name));
        }
    }
}

// Null when the value is no link, or links to a node of another kind. A link to an id that is not
// in the graph makes at() throw.
template <class Kind>
const Kind* GraphView::NodeOf(const Value& value) const {
    const Link* link = std::get_if<Link>(&value);
    return link ? std::get_if<Kind>(&graph.nodes.at(link->id)) : nullptr;
}

// A null value is refused like one of the wrong class, so callers must deal with null beforehand
// if they allow it.
const Instance& GraphView::InstanceOf(const Value& value, std::string_view className) const {
    const Instance* instance = NodeOf<Instance>(value);
    if (!instance || WithoutArguments(instance->layout->name) != className) {
        throw std::invalid_argument(fmt::format("a value is no {}", className));
    }
    return *instance;
}

// A member's position in the layout is also the index of its value, so the two sequences must run
// in step.
const Value* GraphView::FindMember(const Instance& instance, std::string_view name) {
    const std::vector<Member>& members = instance.layout->members;
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &instance.values[found - members.begin()];
}

const Value& GraphView::MemberOf(const Instance& instance, std::string_view name) {
    if (const Value* value = FindMember(instance, name)) return *value;
    throw FormatError(fmt::format("the member {} is missing", name));
}

Json GraphView::ScalarOf(const Value& value) {
    return std::visit(
        [&]<class T>(const T& content) -> Json {
            if constexpr (std::same_as<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::same_as<T, Link>) {
                const std::string* text = NodeOf<std::string>(value);
                if (!text) throw std::invalid_argument("an object stands where a plain value belongs");
                // Charged at each reference, before the copy: a text of 1000 bytes referred to ten
                // times costs 10000.
                Spend(text->size());
                return *text;
            } else {
                return content;
            }
        },
        value);
}

std::span<const Value> GraphView::ItemsOfList(const Value& list) {
    const Instance& instance = InstanceOf(list, kListClass);
    const std::span<const Value> items = ArrayMember(instance, "_items");
    // The item array may be longer than the list. Five items written by the encoder stand in eight
    // slots, and only the first five are returned.
    const auto* size = std::get_if<std::int32_t>(&MemberOf(instance, "_size"));
    if (!size || *size < 0 || *size > std::ssize(items)) throw FormatError("a list's size does not match its items");
    return items.first(*size);
}

std::span<const Value> GraphView::PairsOfMap(const Value& map) {
    const Instance& instance = InstanceOf(map, kMapClass);
    // An empty map has no such member, which is how AddMap writes it, so this is not an error.
    if (!FindMember(instance, "KeyValuePairs")) return {};
    const std::span<const Value> pairs = ArrayMember(instance, "KeyValuePairs");
    if (pairs.size() > kMaxMapEntries) throw FormatError("a map is too large");
    return pairs;
}

std::vector<std::pair<std::string, Value>> GraphView::EntriesOfTable(const Value& table) {
    const Instance& instance = InstanceOf(table, kTableClass);
    const std::span<const Value> keys = ArrayMember(instance, "Keys");
    const std::span<const Value> values = ArrayMember(instance, "Values");
    if (keys.size() != values.size()) throw FormatError("a table's keys do not match its values");
    // The limit is checked before the entries are reserved and copied.
    if (std::ssize(keys) > kMaxMembers) throw FormatError("a table is too large");
    std::vector<std::pair<std::string, Value>> entries;
    entries.reserve(keys.size());
    // Key i belongs to value i. Keys are turned into text, so that they can be compared with field
    // names.
    for (std::size_t i = 0; i < keys.size(); ++i) entries.emplace_back(TextForm(ScalarOf(keys[i])), values[i]);
    return entries;
}

std::span<const Value> GraphView::ArrayMember(const Instance& instance, std::string_view name) {
    const Array* array = NodeOf<Array>(MemberOf(instance, name));
    if (!array) throw FormatError(fmt::format("the member {} is no array", name));
    // The whole array is charged, spare slots of a list included.
    Spend(array->values.size() * sizeof(Value));
    return array->values;
}

void GraphView::Spend(std::size_t bytes) {
    // Compared before subtracting, since an unsigned remainder would wrap round to a huge budget.
    if (bytes > bytesLeft) throw FormatError("the stream unpacks to too much");
    bytesLeft -= bytes;
}

}  // namespace game::data::nrbf
