/*
 * Finds the owning ISensor once, at creation, and forwards trigger enters and exits to it; without
 * an owner, contacts are dropped.
 */
#include "game/core/sensors/character_sensor.h"

namespace game::core {

void CharacterSensor::OnCreate() {
    ownerSensor = GetComponentInParent<ISensor>();
}

void CharacterSensor::OnTriggerEnter(Collider& other) {
    if (ownerSensor) ownerSensor->DetectObject(other.Self());
}

void CharacterSensor::OnTriggerExit(Collider& other) {
    if (ownerSensor) ownerSensor->UnDetectObject(other.Self());
}

}  // namespace game::core
