/*
 * Lends out instances by key and tracks them in `items`, where `free` marks those that may be lent
 * again. GetItem drops dead entries, then reuses a free match or instantiates the template; Despaw
 * ends in TakeBack, which frees and hides the instance.
 */
#include "game/core/pooling/object_pool.h"

namespace game::core {

Ref<Object> ObjectPool::GetItem(std::string_view itemType, const Placement& placement) {
    const auto content = std::ranges::find(contents, itemType, &ContentType::itemType);
    if (content == contents.end()) return nullptr;

    // Pruning comes before the search because erasing invalidates iterators, and a destroyed spare
    // must not be handed out.
    std::erase_if(items, [](const Item& item) { return !item.object || item.object->IsDoomed(); });
    const auto spare =
        std::ranges::find_if(items, [&](const Item& item) { return item.free && item.itemType == itemType; });
    if (spare == items.end()) {
        Object& object = Instantiate(content->go, placement);
        items.push_back({content->itemType, object});
        return zObj = object;
    }
    spare->free = false;
    Object& object = *spare->object;
    Reuse(object, placement);
    return zObj = object;
}

void ObjectPool::Despaw(const Ref<Object>& go, float delay) {
    if (delay <= 0) return TakeBack(*go);
    Invoke(delay, [this, go] {
        // The object may have been destroyed during the delay.
        if (go) TakeBack(*go);
    });
}

void ObjectPool::Reuse(Object& object, const Placement& placement) {
    // Without a position or rotation, a reused instance keeps its last local pose, not the
    // template's.
    object.SetParent(placement.parent, Keep::LocalPose);
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    object.Show();
}

void ObjectPool::TakeBack(Object& object) {
    const auto item = std::ranges::find(items, Ref(&object), &Item::object);
    if (item == items.end()) return object.Destroy();
    item->free = true;
    object.Hide();
}

}  // namespace game::core
