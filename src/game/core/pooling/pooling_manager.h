// Recycles effects and other short-lived objects. An instance is free while it is inactive.
#pragma once

#include "game/foundation/singleton.h"

namespace game::core {

enum class PrefabPoolType { VFX, GAMEOBJECT };
BOOST_DEFINE_ENUM_CLASS(NamePrefabPool, None)

struct PoolingInfo {
    PrefabPoolType prefabType = PrefabPoolType::VFX;
    NamePrefabPool namePrefab = NamePrefabPool::None;
    Template prefab;
    int countStartSpawn = 0;
};

class PoolingManager : public Singleton<PoolingManager> {
public:
    // A free instance or else a new one; absent for an unknown key. Given a position, it is put there, under `parent`
    // or else under the manager.
    Ref<Object> GetVFX(NamePrefabPool name, std::optional<Vec3> position = {}, const Ref<Object>& parent = {});
    Ref<Object> GetObject(NamePrefabPool name, std::optional<Vec3> position = {}, const Ref<Object>& parent = {});

    void DisableObjectWithTime(const Ref<Object>& object, float time);
    // Frees the manager's children and drops the pending timed calls.
    void DisableAllObject();

    std::vector<PoolingInfo> vfxPoolingInfo;
    std::vector<PoolingInfo> gameObjectPoolingInfo;

private:
    using Pool = std::vector<Ref<Object>>;

    void OnStart() override;
    void Prefill(Pool& pool, const std::vector<PoolingInfo>& entries, PrefabPoolType type);
    Ref<Object> Take(Pool& pool, const std::vector<PoolingInfo>& entries, NamePrefabPool name, Placement placement);
    static Object& Grow(Pool& pool, const PoolingInfo& entry, const Placement& placement);

    Pool listVFXPool;
    Pool listObjectPool;
};

}  // namespace game::core
