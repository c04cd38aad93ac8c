// What keeps the map alive: things that spin, things that bob, and the holes that join two corners under the ground.
// None is networked; each device runs them for itself, except the passage, which the thief's own phone tells.
#pragma once

#include "game/prelude.h"
#include "platform/physics/contacts.h"

namespace game::modes::box_stealing {

class Rotor : public Component {
public:
    Vec3 direction{0, 1, 0};
    float speed = 10;

    void SetDirection(Vec3 newDirection, float newSpeed);

protected:
    void OnCreate() override { _angular = direction * speed; }

private:
    void OnUpdate() override { Self().Rotate(_angular * Time::Delta()); }

    Vec3 _angular{0};  // degrees a second about its own axes
};

class Oscillation : public Component {
public:
    float startPhase = 0;     // degrees
    float amplitude = 0.2f;   // units
    float angularSpeed = 90;  // degrees a second
    Vec3 direction{0, 1, 0};

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void OnUpdate() override;

    double _startTime = 0;
    Vec3 _startPosition{0};
    bool hasStartPosition = false;
};

// Walk in, and a moment later come up at the other one. A thief with a box in hand is kept out.
class Hold : public Component, public ContactListener {
public:
    Ref<Hold> otherHold;
    float delayTime = 1;  // seconds under the ground

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine IEPass(Ref<class Player> player);
};

}  // namespace game::modes::box_stealing
