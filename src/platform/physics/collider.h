// The shapes that block, trigger and answer queries. They follow their object's pose and scale, however it is moved.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"
#include "platform/physics/volume.h"

namespace platform::physics {

struct Proxy;

// Switch one off with SetEnabled. A change to its fields or to its object's layer counts from the next physics step.
class Collider : public Component {
public:
    Vec3 center{0};
    // A trigger blocks nothing, and reports what is inside it: see contacts.h.
    bool isTrigger = false;
    BOOST_DESCRIBE_CLASS(Collider, (), (center, isTrigger), (), ())

    bool HasTag(std::string_view tag) const { return Self().tag == tag; }
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().Enclosure(); }

    // From now on the two neither block nor report each other.
    void IgnoreCollision(Collider& other);
    // Whether they can block or report each other, going by their objects, their layers and what they ignore.
    bool Meets(const Collider& other) const;
    // Whether others are stopped by it.
    virtual bool IsSolid() const { return !isTrigger; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // A volume of that size, where this collider is.
    Volume Place(Volume::Kind kind, Vec3 halfSize) const;

private:
    friend class Space;

    std::vector<Ref<Collider>> ignored;
    Proxy* proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())

    Volume WorldVolume() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (radius), (), ())

    Volume WorldVolume() const override;
};

// It stands along its object's y axis, and its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (radius, height), (), ())

    Volume WorldVolume() const override;
};

// It stands along its object's y axis.
class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 1;
    BOOST_DESCRIBE_CLASS(CylinderCollider, (Collider), (radius, height), (), ())

    Volume WorldVolume() const override;
};

// Adds the colliders, Rigidbody and CharacterController.
void RegisterComponents(ComponentTypes& types);

}  // namespace platform::physics
