// The device's enabled colliders, and which of them touch.
#pragma once

#include "platform/engine/layers.h"
#include "platform/engine/runtime.h"
#include "platform/physics/contacts.h"
#include "platform/physics/geometry.h"

namespace platform::physics {

// Calls hook(ContactListener&) on each of the object's listeners.
template <class Hook>
void TellListeners(Object& object, Hook hook) {
    // By index, since a hook may add a component.
    const auto components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* listener = dynamic_cast<ContactListener*>(&components[i])) {
            Guard("a contact hook", [&] { hook(*listener); });
        }
    }
}

struct PlacedCollider {
    Collider* collider;
    Volume volume;
    Bounds bounds;
};

// An arena has a few hundred colliders, and each must be asked whether it moved. One pass over a flat list does that
// and finds the neighbours, in an order that no address can change.
class Space : public System {
public:
    static Space& Instance() { return Service<Space>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Has the next step look at its contacts anew.
    void Reconsider(const Collider& collider);

    // Those whose bounds reach into `bounds`, in the order in which they were enabled.
    std::vector<PlacedCollider> Near(const Bounds& bounds, LayerMask layers = kAllLayers);

    void OnPhase(Phase phase) override;

private:
    // What decides a collider's contacts, apart from its pose.
    struct Traits {
        Volume shape;
        int layer = -1;
        bool trigger = false;
        bool solid = false;
        std::size_t componentCount = 0;
        const Component* lastComponent = nullptr;

        bool operator==(const Traits&) const = default;
    };

    // A collider gets a new one each time it is enabled, so its old contacts end without a word.
    struct Proxy {
        Collider* collider = nullptr;  // absent once disabled
        std::uint32_t id = 0;
        std::optional<std::uint32_t> poseVersion;
        Bounds bounds;
        bool changed = true;  // since the last step
        bool listens = false;
        // The object's listeners among its first `listenersAmong` components. Components are only ever added, so a
        // hook that adds one leaves these in place and the rest are looked through as they are told.
        std::vector<ContactListener*> listeners;
        std::size_t listenersAmong = 0;
        Volume volume;
        Traits traits;
        const Component* body = nullptr;           // only compared
        std::optional<std::uint32_t> bodyLineage;  // of the object, when its body was looked for
        std::optional<Vec3> centerAtLastStep;
        Vec3 travel{0};  // since the last step; zero for a teleport
        Bounds passed;   // what it covered on the way, for this step's search
    };

    using PairId = std::pair<std::uint32_t, std::uint32_t>;

    struct Contact {
        PairId ids;  // the older first
        bool trigger = false;
        Gap gap;  // of a collision, with the older as the mover
    };

    enum class Stage { Enter, Stay, Exit };

    Proxy* FindProxy(std::uint32_t id);
    static void FollowPose(Proxy& proxy);
    static void PrepareForStep(Proxy& proxy);
    std::vector<Contact> FindContacts();
    std::optional<Contact> Test(const Proxy& older, const Proxy& newer, const Layers& layers) const;
    void Report(const Contact& contact, Stage stage);

    std::vector<Proxy> proxies;     // by id
    std::vector<Proxy*> byStart;    // the search's order, kept to spare its memory
    std::vector<Contact> contacts;  // by ids
    std::uint32_t lastId = 0;
};

}  // namespace platform::physics
