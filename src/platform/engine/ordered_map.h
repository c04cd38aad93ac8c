// A small map that keeps insertion order, for everything the game walks: ties in rank depend on that order.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Look-up is linear, and inserting invalidates references as it does in a vector.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) (*this)[key] = value;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    // The value of `key`, or null.
    const V* Find(const K& key) const {
        auto found = std::ranges::find(entries, key, &value_type::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool contains(const K& key) const { return Find(key) != nullptr; }

    const V& at(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the map");
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return entries.emplace_back(key, V{}).second;
    }

    bool erase(const K& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace platform::engine
