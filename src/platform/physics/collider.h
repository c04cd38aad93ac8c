// The shapes that block, trigger and answer queries. They follow their object's pose and scale, however it is moved.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"
#include "platform/engine/layers.h"
#include "platform/physics/volume.h"

namespace platform::physics {

// Switch one off with SetEnabled. A change to its fields or to its object's layer counts from the next physics step.
class Collider : public Component {
public:
    Vec3 center{0};
    // A trigger blocks nothing, and reports what is inside it: see contacts.h.
    bool isTrigger = false;
    BOOST_DESCRIBE_CLASS(Collider, (), (center, isTrigger), (), ())

    bool HasTag(std::string_view tag) const { return Self().tag == tag; }
    // A round shape stays round: it takes the larger of the two scales across it.
    virtual Volume WorldVolume() const;

    // From now on the two neither block nor report each other.
    void IgnoreCollision(Collider& other);
    // Whether they can block or report each other, going by their objects, their layers and what they ignore.
    bool Meets(const Collider& other) const { return Meets(other, Layers::Instance()); }
    bool Meets(const Collider& other, const Layers& layers) const;
    // Whether others are stopped by it.
    virtual bool IsSolid() const { return !isTrigger; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Space;

    virtual Volume LocalVolume() const = 0;

    std::vector<Ref<Collider>> ignored;
    std::uint32_t proxyId = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())

private:
    Volume LocalVolume() const override { return {Volume::Kind::Box, center, size / 2.f}; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (radius), (), ())

private:
    Volume LocalVolume() const override { return Volume::Sphere(center, radius); }
};

// It stands along its object's y axis, and its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (radius, height), (), ())

private:
    Volume LocalVolume() const override { return {Volume::Kind::Capsule, center, {radius, height / 2, radius}}; }
};

// It stands along its object's y axis.
class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 1;
    BOOST_DESCRIBE_CLASS(CylinderCollider, (Collider), (radius, height), (), ())

private:
    Volume LocalVolume() const override { return {Volume::Kind::Cylinder, center, {radius, height / 2, radius}}; }
};

// Adds the colliders, Rigidbody and CharacterController.
void RegisterComponents(ComponentTypes& types);

}  // namespace platform::physics
