// A map that an asset stores as two parallel lists: {"keys": [...], "values": [...]}. Its keys may be of any type.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

template <class K, class V>
class SerializableDictionary : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;

    // Lists of different lengths leave the map as it is, and are written back as they came.
    friend void ReadJson(const JsonCursor& json, SerializableDictionary& map) {
        const auto lists = json.As<Lists>();
        map.unpaired = lists.keys.size() == lists.values.size() ? std::nullopt : std::optional(lists);
        if (map.unpaired) return;

        map.clear();
        for (std::size_t i = 0; i < lists.keys.size(); ++i) {
            if (map.contains(lists.keys[i])) json.Fail(fmt::format("key {} repeats an earlier one", i));
            map[lists.keys[i]] = lists.values[i];
        }
    }

    friend Json WriteJson(const SerializableDictionary& map) {
        if (map.unpaired) return ToJson(*map.unpaired);
        Lists lists;
        for (const auto& [key, value] : map) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return ToJson(lists);
    }

private:
    struct Lists {
        std::vector<K> keys;
        std::vector<V> values;

        BOOST_DESCRIBE_CLASS(Lists, (), (keys, values), (), ())
    };

    std::optional<Lists> unpaired;
};

}  // namespace game::foundation
