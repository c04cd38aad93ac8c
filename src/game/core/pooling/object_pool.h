// Hands out instances of templates by a text key, and reuses those that are given back.
#pragma once

#include "game/foundation/singleton.h"

namespace game::core {

class ObjectPool : public Singleton<ObjectPool> {
public:
    struct ContentType {
        std::string itemType;
        Template go;
    };

    // Absent for an unknown key.
    Ref<Object> GetItem(std::string_view itemType, const Placement& placement = {});
    template <class T>
    Ref<T> GetItem(std::string_view itemType, const Placement& placement = {}) {
        const Ref<Object> item = GetItem(itemType, placement);
        return item ? item->GetComponent<T>() : nullptr;
    }

    // Takes the instance back after `delay` seconds. One that is not the pool's is destroyed.
    void Despaw(const Ref<Object>& go, float delay = 0);

    std::vector<ContentType> contents;
    Ref<Object> zObj;  // the last one handed out

private:
    struct Item {
        std::string itemType;
        Ref<Object> object;
        bool free = false;
    };

    static void Reuse(Object& object, const Placement& placement);
    void TakeBack(Object& object);

    std::vector<Item> items;
};

}  // namespace game::core
