// A trigger volume on a character that tells the character's logic what comes near.
#pragma once

#include "game/prelude.h"
#include "platform/physics/contacts.h"

namespace game::core {

class ISensor {
public:
    virtual void DetectObject(Object& other) = 0;
    virtual void UnDetectObject(Object& other) = 0;

protected:
    virtual ~ISensor() = default;
};

class CharacterSensor : public Component, public ContactListener {
private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<ISensor> ownerSensor;  // the nearest on or above this object
};

}  // namespace game::core
