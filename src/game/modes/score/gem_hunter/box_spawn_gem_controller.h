// The gem box: on the server it draws where its gems and a fallen hunter's gems land, and every device then throws
// its own copies of them. Only the server counts a pick-up.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/layers.h"
#include "platform/net/net.h"
#include "platform/physics/contacts.h"

namespace game::modes::gem_hunter {

// A gem in flight along an arc, and then on the floor until somebody touches it.
class GemController : public Component, public ContactListener {
public:
    static constexpr float kThrowPace = 3.5f;  // flights a second: every throw takes as long, however far
    static constexpr float kDropSpeed = 8;     // units a second

    Ref<Object> vfxShadown;
    Ref<Object> vfxSpake;
    float speed = 5;
    float arcHeight = 0;

    bool IsCanGet() const { return isCanGet; }
    bool IsFlying() const { return canUpdate; }
    Vec3 Target() const { return target; }
    void Move(Vec3 landing);
    void Move2(Vec3 landing);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Fly(Vec3 landing, float stepScale);
    void Land();

    Vec3 _startPosition{0};
    Vec3 target{0};
    float _progress = 0;
    float _stepScale = 0;
    bool canUpdate = false;
    bool isCanGet = false;
};

class BoxSpawnGemController : public NetworkBehaviour {
public:
    Rpc<> RpcAnimSpawn{this, "RpcAnimSpawn", Skip::Nobody, &BoxSpawnGemController::AnimSpawn};
    Rpc<Vec3, std::vector<Vec3>, bool> RpcSpawnGem{this, "RpcSpawnGem", Skip::Server,
                                                   [this](Vec3 from, const std::vector<Vec3>& points, bool isCat) {
                                                       StartRoutine(SpawnGem(from, points, isCat));
                                                   }};

    static constexpr int kMostDraws = 64;  // for one point, after which it lands where it started

    Template gem;
    float distanceSpawn = 3.5f;  // half the side of the square in which a fallen hunter's gems land
    LayerMask layerSpawn = kAllLayers;
    Ref<Animator> animator;
    Ref<Object> gemParent;

    // On the server: `count` points, told to everyone, then thrown here too.
    void SpawnGem(int count, Vec3 position, bool isBox);
    Vec3 GetPosSpawnRandom();
    Vec3 GetPosSpawnRandom2(Vec3 position);
    // Where a throw's gems start, and where they land when no spot can be found.
    Vec3 ThrowStart() const { return Self().Position() + Vec3(0, -2.5f, 2); }

private:
    void AnimSpawn() const;
    void OnAnimSpawm();
    bool IsFloor(Vec3 point) const;
    Routine SpawnGem(Vec3 poss, std::vector<Vec3> listPoint, bool isCat);
};

}  // namespace game::modes::gem_hunter
