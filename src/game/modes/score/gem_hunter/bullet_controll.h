// Bullets, what takes their damage, and the fire button that sends them: a tap aims by itself, a hold aims by hand.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/strokes.h"
#include "platform/physics/contacts.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/stick.h"

namespace game::modes::gem_hunter {

class BasePlayerGemHunterController;
class PlayerGemHunterController;

class DamageAble : public Component {
public:
    virtual void TakeDamage(int /*damage*/) {}
};

// On a hunter's collider. Whatever the damage, a hit costs one hit point.
class PlayerGemHunterCheckDamage : public DamageAble {
public:
    Ref<BasePlayerGemHunterController> player;

    void TakeDamage(int damage) override;
};

// One copy on every device that showed the shot; only the copy of the device that controls the shooter hurts.
class BulletControll : public Component, public ContactListener {
public:
    Ref<Rigidbody> body;
    Ref<Trail> trial;
    Template vfxOnPlayer;
    Template vfxOnObject;
    float speedMove = 15;
    float timeOut = 5;  // seconds

    bool CanAttack() const { return canatck; }
    bool IsFlying() const { return canmove; }
    Vec3 Velocity() const { return move; }
    const Ref<BasePlayerGemHunterController>& Shooter() const { return parent; }
    void Move(Vec3 direction, BasePlayerGemHunterController& shooter, bool canAttack);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void HitPlayer(Object& hit);
    void Spend();

    Ref<BasePlayerGemHunterController> parent;
    Vec3 move{0};
    float curTime = 0;
    bool canatck = true;
    bool canmove = false;
};

// A stick of its own: a short press fires at the nearest in range, a longer one shows the range and fires where it
// was dragged.
class ButtonFire : public Stick {
public:
    float timeHoldToShowAttackRange = 0.15f;  // seconds
    Ref<PlayerGemHunterController> player;

    bool IsAiming() const { return show; }

protected:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    void OnUpdate() override;

    float curTimeHold = 0;
    bool check = false;
    bool show = false;
    Vec3 move{0};
};

}  // namespace game::modes::gem_hunter
