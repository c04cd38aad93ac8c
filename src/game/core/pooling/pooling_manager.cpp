/*
 * Keeps two lists of instances, one for effects and one for game objects, and holds no record of
 * loans: hiding an instance is what gives it back. OnStart fills both lists with hidden instances,
 * and GetVFX and GetObject share Take, which shows a free instance of the wanted name or has Grow
 * add one.
 */
#include "game/core/pooling/pooling_manager.h"

namespace game::core {

Ref<Object> PoolingManager::GetVFX(NamePrefabPool name, std::optional<Vec3> position, const Ref<Object>& parent) {
    return Take(listVFXPool, vfxPoolingInfo, name, {parent, position});
}

Ref<Object> PoolingManager::GetObject(NamePrefabPool name, std::optional<Vec3> position, const Ref<Object>& parent) {
    return Take(listObjectPool, gameObjectPoolingInfo, name, {parent, position});
}

void PoolingManager::DisableObjectWithTime(const Ref<Object>& object, float time) {
    Invoke(time, [object] {
        if (object) object->Hide();
    });
}

void PoolingManager::DisableAllObject() {
    // A timer left pending could hide an instance that has been taken again in the meantime.
    CancelInvokes();
    for (Pool* pool : {&listVFXPool, &listObjectPool}) std::erase(*pool, nullptr);
    for (int i = 0; i < Self().ChildCount(); ++i) Self().Child(i).Hide();
}

void PoolingManager::OnStart() {
    Prefill(listVFXPool, vfxPoolingInfo, PrefabPoolType::VFX);
    Prefill(listObjectPool, gameObjectPoolingInfo, PrefabPoolType::GAMEOBJECT);
}

void PoolingManager::Prefill(Pool& pool, const std::vector<PoolingInfo>& entries, PrefabPoolType type) {
    for (const PoolingInfo& entry : entries) {
        // An entry of the other type is not prefilled, yet Take still finds it by name and
        // instantiates it on demand.
        if (entry.prefabType != type) continue;
        for (int i = 0; i < entry.countStartSpawn; ++i) Grow(pool, entry, {.parent = Self()}).Hide();
    }
}

Ref<Object> PoolingManager::Take(Pool& pool, const std::vector<PoolingInfo>& entries, NamePrefabPool name,
                                 Placement placement) {
    if (!placement.parent) placement.parent = Self();

    // Walking a copy keeps the loop valid should a call on an instance lead to code that changes
    // the pool.
    for (const Ref<Object>& instance : Pool(pool)) {
        if (!instance || instance->IsDoomed() || instance->IsActiveSelf() || instance->name != EnumName(name)) continue;
        // Without a position, a reused instance stays where it is and `parent` has no effect on
        // it.
        if (placement.position) {
            instance->SetParent(placement.parent);
            instance->SetPosition(*placement.position);
        }
        instance->Show();
        return instance;
    }

    const auto entry = std::ranges::find(entries, name, &PoolingInfo::namePrefab);
    return entry == entries.end() ? nullptr : &Grow(pool, *entry, placement);
}

Object& PoolingManager::Grow(Pool& pool, const PoolingInfo& entry, const Placement& placement) {
    Object& instance = Instantiate(entry.prefab, placement);
    // Take matches instances by this name, so one renamed elsewhere is no longer reused.
    instance.name = EnumName(entry.namePrefab);
    pool.emplace_back(instance);
    return instance;
}

}  // namespace game::core
