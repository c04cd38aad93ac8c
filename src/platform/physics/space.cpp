#include "platform/physics/space.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>

#include "platform/physics/rigidbody.h"
#include "platform/physics/slider.h"

namespace platform::physics {
namespace {

// Solids this near are in contact: a little more than the gap that a sliding one leaves.
constexpr float kContactDistance = 3 * Slider::kSkin;
// Between two steps, a longer way is a teleport and touches nothing that it passes.
constexpr float kLongestTravel = 2;
// On a shorter way, nothing can be passed through unnoticed.
constexpr float kShortestSweep = 0.1f;

}  // namespace

void Space::Add(Collider& collider) {
    collider.proxyId = ++lastId;
    proxies.push_back({.collider = &collider, .id = lastId});
}

void Space::Remove(Collider& collider) {
    if (Proxy* proxy = FindProxy(collider.proxyId)) proxy->collider = nullptr;
}

void Space::Reconsider(const Collider& collider) {
    if (Proxy* proxy = FindProxy(collider.proxyId)) proxy->changed = true;
}

Space::Proxy* Space::FindProxy(std::uint32_t id) {
    const auto found = std::ranges::lower_bound(proxies, id, {}, &Proxy::id);
    return found != proxies.end() && found->id == id && found->collider ? &*found : nullptr;
}

std::vector<PlacedCollider> Space::Near(const Bounds& bounds, LayerMask layers) {
    std::vector<PlacedCollider> near;
    for (Proxy& proxy : proxies) {
        if (!proxy.collider) continue;
        if (proxy.poseVersion != proxy.collider->Self().PoseVersion()) FollowPose(proxy);
        if (proxy.bounds.Intersects(bounds) && (layers >> proxy.collider->Self().layer & 1)) {
            near.push_back({proxy.collider, proxy.volume, proxy.bounds});
        }
    }
    return near;
}

void Space::FollowPose(Proxy& proxy) {
    proxy.poseVersion = proxy.collider->Self().PoseVersion();
    proxy.volume = proxy.collider->WorldVolume();
    proxy.bounds = proxy.volume.Enclosure();
    proxy.changed = true;
}

void Space::PrepareForStep(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Object& object = collider.Self();
    const auto components = object.Components();
    const Traits traits{collider.LocalVolume(), object.layer,      collider.isTrigger,
                        collider.IsSolid(),     components.size(), &components.back()};

    const bool reshaped = std::exchange(proxy.traits, traits) != traits;
    if (reshaped) {
        proxy.listeners.clear();
        for (Component& component : components) {
            if (auto* listener = dynamic_cast<ContactListener*>(&component)) proxy.listeners.push_back(listener);
        }
        proxy.listenersAmong = components.size();
        proxy.listens = !proxy.listeners.empty();
    }
    if (reshaped || proxy.poseVersion != object.PoseVersion()) FollowPose(proxy);
    // Looking up the tree for it costs more than all the rest, so it is done only when the tree may have changed.
    if (proxy.bodyLineage != object.LineageVersion()) {
        proxy.bodyLineage = object.LineageVersion();
        const Component* body = object.GetComponentInParent<Rigidbody>().Get();
        if (std::exchange(proxy.body, body) != body) proxy.changed = true;
    }
    if (!proxy.changed) return;

    proxy.travel = proxy.volume.center - proxy.centerAtLastStep.value_or(proxy.volume.center);
    if (glm::length(proxy.travel) > kLongestTravel) proxy.travel = {};
    proxy.centerAtLastStep = proxy.volume.center;
}

void Space::OnPhase(Phase phase) {
    if (phase != Phase::Physics) return;

    std::erase_if(proxies, [](const Proxy& proxy) { return !proxy.collider; });
    for (Proxy& proxy : proxies) PrepareForStep(proxy);
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    // What was touched only in passing must be looked at once more, even if nothing moves again.
    for (Proxy& proxy : proxies) proxy.changed = proxy.travel != Vec3(0);

    // Whether a list holds each of a run of contacts. Both are in the order of their ids, so one pass over it will do.
    const auto holder = [](const std::vector<Contact>& list) {
        return [&list, at = std::size_t{0}](const Contact& contact) mutable {
            while (at < list.size() && list[at].ids < contact.ids) ++at;
            return at < list.size() && list[at].ids == contact.ids && list[at].trigger == contact.trigger;
        };
    };
    // Exits come first, so that one who walks from a zone into the next ends up in the next.
    auto holdsNow = holder(contacts);
    for (const Contact& contact : before) {
        if (contact.trigger && !holdsNow(contact)) Report(contact, Stage::Exit);
    }
    auto heldBefore = holder(before);
    for (const Contact& contact : contacts) Report(contact, heldBefore(contact) ? Stage::Stay : Stage::Enter);
}

std::vector<Space::Contact> Space::FindContacts() {
    std::vector<Contact> found;
    found.reserve(contacts.size() + 16);
    // These keep their order.
    for (const Contact& contact : contacts) {
        const Proxy* older = FindProxy(contact.ids.first);
        const Proxy* newer = FindProxy(contact.ids.second);
        if (older && newer && !older->changed && !newer->changed) found.push_back(contact);
    }
    const auto kept = static_cast<std::ptrdiff_t>(found.size());

    // In order of where each begins along x, so that each meets only those that begin within its reach. A pair is
    // looked at by the one that moved, or of two that moved, by the older.
    byStart.clear();
    for (Proxy& proxy : proxies) {
        proxy.passed = proxy.changed ? proxy.bounds.Swept(-proxy.travel) : proxy.bounds;
        byStart.push_back(&proxy);
    }
    const auto start = [](const Proxy* proxy) {
        return std::isnan(proxy->passed.min.x) ? -std::numeric_limits<float>::infinity() : proxy->passed.min.x;
    };
    std::ranges::sort(byStart, {}, start);
    const Layers& layers = Layers::Instance();
    for (auto first = byStart.begin(); first != byStart.end(); ++first) {
        const float end = (*first)->passed.max.x + kContactDistance;
        for (auto second = first + 1; second != byStart.end() && (*second)->passed.min.x <= end; ++second) {
            const Proxy& a = **first;
            const Proxy& b = **second;
            if (!a.changed && !b.changed) continue;
            const bool aLooks = !b.changed || (a.changed && a.id < b.id);
            const Proxy& mover = aLooks ? a : b;
            const Proxy& other = aLooks ? b : a;
            if (!mover.passed.Grown(kContactDistance).Intersects(other.passed)) continue;
            const std::optional<Contact> contact =
                mover.id < other.id ? Test(mover, other, layers) : Test(other, mover, layers);
            if (contact) found.push_back(*contact);
        }
    }
    std::sort(found.begin() + kept, found.end(), [](const Contact& a, const Contact& b) { return a.ids < b.ids; });
    std::inplace_merge(found.begin(), found.begin() + kept, found.end(),
                       [](const Contact& a, const Contact& b) { return a.ids < b.ids; });
    return found;
}

std::optional<Space::Contact> Space::Test(const Proxy& older, const Proxy& newer, const Layers& layers) const {
    Contact contact{.ids = {older.id, newer.id}, .trigger = older.traits.trigger || newer.traits.trigger};
    const bool collision = older.traits.solid && newer.traits.solid && older.body != newer.body;
    if (!(older.listens || newer.listens) || !(contact.trigger || collision)) return std::nullopt;
    if (!older.collider->Meets(*newer.collider, layers)) return std::nullopt;

    if (contact.trigger) {
        if (Overlaps(older.volume, newer.volume)) return contact;
    } else {
        contact.gap = Measure(older.volume, newer.volume);
        if (contact.gap.distance <= kContactDistance) return contact;
    }

    const Vec3 travel = older.travel - newer.travel;
    if (glm::length(travel) < kShortestSweep || std::ranges::binary_search(contacts, contact.ids, {}, &Contact::ids)) {
        return std::nullopt;
    }
    const std::optional<Impact> passing = Sweep(older.volume.Moved(-travel), travel, newer.volume);
    if (!passing) return std::nullopt;
    contact.gap = passing->gap;
    return contact;
}

// Once begun, it tells both, so that one's hook cannot rob the other. But a bullet that an earlier hook of this step
// has hidden or destroyed hits nobody else.
void Space::Report(const Contact& contact, Stage stage) {
    const Proxy* olderProxy = FindProxy(contact.ids.first);
    const Proxy* newerProxy = FindProxy(contact.ids.second);
    if (!olderProxy || !newerProxy) return;
    Collider& older = *olderProxy->collider;
    Collider& newer = *newerProxy->collider;
    if (older.Self().IsDoomed() || newer.Self().IsDoomed()) return;

    // A hook may enable a collider, and so move the proxies, but their lists stay where they are.
    static_assert(std::is_nothrow_move_constructible_v<Proxy>);
    struct Listeners {
        std::span<ContactListener* const> known;
        std::size_t among = 0;
    };
    const auto listenersOf = [](const Proxy& proxy) {
        return proxy.listens ? std::optional<Listeners>({proxy.listeners, proxy.listenersAmong}) : std::nullopt;
    };
    // In the order of the object's components, as TellListeners does, without asking each what it is every step.
    const auto tell = [&](const Listeners& listeners, Collider& own, Collider& other, Vec3 normal) {
        const auto hook = [&](ContactListener& listener) {
            if (contact.trigger) {
                if (stage == Stage::Enter) listener.OnTriggerEnter(other);
                if (stage == Stage::Stay) listener.OnTriggerStay(other);
                if (stage == Stage::Exit) listener.OnTriggerExit(other);
            } else {
                if (stage == Stage::Enter) listener.OnCollisionEnter({other, contact.gap.point, normal});
                if (stage == Stage::Stay) listener.OnCollisionStay({other, contact.gap.point, normal});
            }
        };
        for (ContactListener* listener : listeners.known) Guard("a contact hook", [&] { hook(*listener); });
        const auto components = own.Self().Components();
        for (std::size_t i = listeners.among; i < components.size(); ++i) {
            if (auto* listener = dynamic_cast<ContactListener*>(&components[i])) {
                Guard("a contact hook", [&] { hook(*listener); });
            }
        }
    };
    const std::optional<Listeners> olderListeners = listenersOf(*olderProxy);
    const std::optional<Listeners> newerListeners = listenersOf(*newerProxy);
    if (olderListeners) tell(*olderListeners, older, newer, contact.gap.normal);
    if (newerListeners) tell(*newerListeners, newer, older, -contact.gap.normal);
}

}  // namespace platform::physics
