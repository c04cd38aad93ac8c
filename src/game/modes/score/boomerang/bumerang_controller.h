// The boomerang: it flies straight out along its thrower's facing, hangs a moment, and comes back the same way. Every
// device that played the throw flies its own copy; only the copy on the device that judges its thrower's hits
// reports them.
#pragma once

#include "game/prelude.h"
#include "platform/physics/contacts.h"

namespace game::modes::boomerang {

class BumerangPlayerController;

enum class BumerangState { GOING, STOP, RETURN };

class BumerangController : public Component, public ContactListener {
public:
    float moveSpeed = 20;          // units a second
    float timeMoveForward = 0.8f;  // seconds
    float timeStop = 0.3f;
    float rotateSpeed = 900;                      // degrees a second about the up axis
    float distanceToStop = 0.5f;                  // on the way back, from where it was thrown
    float distanceStartCatchBumerang = 3.2f;      // the thrower reaches out from here on
    Ref<Object> renderer;                         // what spins
    std::vector<Ref<Object>> listSkin;            // one is shown
    Ref<BumerangController> bumerangOnHandModel;  // it wears the same skin
    Ref<Object> trail2;                           // on this device's own participant's boomerang only

    bool isMoving = false;
    BumerangState currBumerangState = BumerangState::GOING;
    Vec3 startPosition{0};  // in the world, at the throw
    Ref<BumerangPlayerController> playerController;

    // Ignored while it flies.
    void StartFly();
    void SetSkin(int index) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    // Put away mid-flight, it is back in the hand: a later throw must not find it still flying.
    void OnDisable() override;

private:
    // In the physics steps, so that it never passes through a part between two of them.
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    Routine IEFly();
    void Arrive();
    // How far it still is from where it was thrown, along the throw.
    float DistanceBack() const;

    Vec3 originStartPosition{0};  // local
    Quat originBumerangRotation{1, 0, 0, 0};
    RoutineHandle flight;
};

}  // namespace game::modes::boomerang
