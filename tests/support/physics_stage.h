// What the physics and navigation tests build their scenes from.
#pragma once

#include <gmock/gmock.h>

#include "platform/engine/time.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/contacts.h"
#include "platform/physics/rigidbody.h"
#include "support/test_device.h"

namespace stage {

using namespace platform;
using namespace platform::physics;

// Prints the actual coordinates when a match fails; a distance of exactly `tolerance` still
// matches.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

template <class T>
T& Put(std::string name, Vec3 position) {
    Object& object = CreateObject(std::move(name));
    object.SetPosition(position);
    return object.Add<T>();
}

// `center` is the middle of the box, `size` its full extent along each axis, and `degrees` its
// Euler angles.
inline BoxCollider& Block(std::string name, Vec3 center, Vec3 size, Vec3 degrees = {}) {
    BoxCollider& box = Put<BoxCollider>(std::move(name), center);
    box.size = size;
    box.Self().SetRotation(Euler(degrees));
    return box;
}

inline BoxCollider& Zone(std::string name, Vec3 center, Vec3 size) {
    BoxCollider& zone = Block(std::move(name), center, size);
    zone.isTrigger = true;
    return zone;
}

// Its top is at height 0.
inline BoxCollider& Floor(float side = 200) {
    // The box is 1 thick and centred at -0.5, so its top lies at -0.5 + 0.5 = 0.
    return Block("Floor", {0, -0.5f, 0}, {side, 1, side});
}

// The collider's centre is raised by kUp, so that the object's own position can stand for the
// feet.
inline CharacterController& Character(std::string name, Vec3 feet) {
    CharacterController& character = Put<CharacterController>(std::move(name), feet);
    character.center = kUp;
    return character;
}

// Notes what touches its object.
class Witness : public Component, public ContactListener {
public:
    // Empties the list, so each call returns only what was noted since the last one. `stays`,
    // `point` and `normal` are not reset.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    // Called without a check on every trigger entry, after the entry is noted. The default does
    // nothing; an empty std::function would throw.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    // Counts trigger and collision stays together.
    int stays = 0;
    // Point and normal of the latest bump or controller hit; triggers leave them alone.
    Vec3 point{0};
    Vec3 normal{0};

private:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Self().name);
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Self().name); }
    void OnCollisionEnter(const Collision& collision) override { Note("bump ", collision); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnControllerHit(const Collision& collision) override { Note("hit ", collision); }

    void Note(const std::string& what, const Collision& collision) {
        heard.push_back(what + collision.collider.Self().name);
        point = collision.point;
        normal = collision.normal;
    }

    std::vector<std::string> heard;
};

inline Witness& Watch(const Component& component) {
    return component.Self().Add<Witness>();
}

}  // namespace stage
