/*
 * Builds the nodes of the object graph that the encoder's templates ask for, and writes the graph
 * out at the end. Each helper receives parts that are already encoded, stores a node for them and
 * returns a link, so children enter the graph before their parents. Lists, maps and tables are
 * laid out with the inner members of the system classes, such as sizes, versions and bucket
 * counts. Finish comes last, as it sets the root.
 */
#include "game/data/nrbf/encoder.h"

#include <bit>

namespace game::data::nrbf {
namespace {

constexpr float kLoadFactor = 0.72f;

// The bucket count that a hash table has grown to once it holds `entries`.
std::int32_t HashSize(int entries, float loadFactor) {
    // Each step takes the first prime that is at least twice the size. Five entries at a load of
    // 0.72 start at 3, which has room for 2, and move to 7, which has room for 5. Beyond the table
    // the size becomes twice itself plus one, so 431 is followed by 863.
    constexpr std::array kPrimes{3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521};
    std::int32_t size = kPrimes.front();
    while (entries > static_cast<int>(loadFactor * size)) {
        const auto next = std::ranges::lower_bound(kPrimes, 2 * size);
        size = next == kPrimes.end() ? 2 * size + 1 : *next;
    }
    return size;
}

Type SystemClass(std::string name) {
    return {.kind = BinaryType::SystemClass, .className = std::move(name)};
}

}  // namespace

Link Encoder::AddNode(Node node) {
    // The id is the number of nodes so far, which stays unique only because nodes are never
    // removed.
    const Link link{static_cast<std::int32_t>(graph.nodes.size())};
    graph.nodes.emplace(link.id, std::move(node));
    return link;
}

Link Encoder::AddText(const std::string& text) {
    // Equal texts share one node, and later uses get the link of the first.
    const auto [entry, isNew] = texts.try_emplace(text);
    if (isNew) entry->second = AddNode(text);
    return entry->second;
}

// Splits each entry between the layout and the values at the same index. The layout must come in
// without members, or the two would no longer line up.
Link Encoder::AddInstance(ClassLayout layout, std::vector<Entry> entries) {
    std::vector<Value> values;
    for (Entry& entry : entries) {
        layout.members.push_back({std::move(entry.name), std::move(entry.type)});
        values.push_back(entry.value);
    }
    return AddNode(Instance{std::make_shared<const ClassLayout>(std::move(layout)), std::move(values)});
}

Link Encoder::AddList(std::string className, Array items) {
    // Taken before the padding below, so it counts the real items only.
    const auto size = static_cast<std::int32_t>(items.values.size());
    const Type arrayType = items.elementType.kind == BinaryType::String
                               ? Type{BinaryType::StringArray}
                               : Type{.kind = BinaryType::Class, .className = items.elementType.className + "[]"};
    Link array;
    if (size > 0) {
        // Pads with null values to a power of two, at least 4: three items take 4 slots and five
        // take 8.
        items.values.resize(std::max<std::size_t>(4, std::bit_ceil(items.values.size())));
        array = AddNode(std::move(items));
    } else {
        // Empty lists of the same class share one array node.
        const auto [entry, isNew] = emptyArrays.try_emplace(className);
        if (isNew) entry->second = AddNode(std::move(items));
        array = entry->second;
    }
    return AddInstance({.name = std::move(className), .isSystem = true},
                       {{"_items", arrayType, array}, EntryOf("_size", size), EntryOf("_version", size)});
}

Link Encoder::AddMap(std::string className, const std::string& comparerClass, Array pairs) {
    const auto size = static_cast<std::int32_t>(pairs.values.size());
    std::vector<Entry> entries{
        EntryOf("Version", size),
        {"Comparer", SystemClass(comparerClass), AddInstance({.name = comparerClass, .isSystem = true}, {})},
        EntryOf("HashSize", size == 0 ? 0 : HashSize(size, 1)),
    };
    // An empty map has a HashSize of 0 and no pairs member at all, which PairsOfMap reads back as
    // no entries.
    if (size > 0) {
        // The name has to be taken before pairs is moved into its node.
        Type arrayType = SystemClass(pairs.elementType.className + "[]");
        entries.push_back({"KeyValuePairs", std::move(arrayType), AddNode(std::move(pairs))});
    }
    return AddInstance({.name = std::move(className), .isSystem = true}, std::move(entries));
}

// Both arrays must have the same length and order, as EntriesOfTable matches them by index. The
// two comparer members are given a type but no value, and so are written as null.
Link Encoder::AddTable(Array keys, Array values) {
    const auto size = static_cast<std::int32_t>(keys.values.size());
    return AddInstance({.name = kTableClass, .isSystem = true},
                       {
                           EntryOf("LoadFactor", kLoadFactor),
                           EntryOf("Version", size),
                           {"Comparer", SystemClass("System.Collections.IComparer")},
                           {"HashCodeProvider", SystemClass("System.Collections.IHashCodeProvider")},
                           EntryOf("HashSize", HashSize(size, kLoadFactor)),
                           {"Keys", {BinaryType::ObjectArray}, AddNode(std::move(keys))},
                           {"Values", {BinaryType::ObjectArray}, AddNode(std::move(values))},
                       });
}

std::string Encoder::Finish(const Value& root) {
    // The root must be a link: std::get throws for a plain number or an empty optional, neither of
    // which has a node.
    graph.root = std::get<Link>(root);
    return WriteStream(graph);
}

}  // namespace game::data::nrbf
