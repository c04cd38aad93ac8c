// Weak handles. The scene owns objects; everything else holds a Ref, which reads as absent once its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Tells whether something still exists.
using Lifetime = std::weak_ptr<void>;

// The base of whatever a Ref can point at or an event can be subscribed for.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

    Lifetime Life() const { return life; }

protected:
    // Makes every Ref read as absent ahead of the destructors.
    void Expire() { life.reset(); }

private:
    std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

// T is a Referable, or an interface that one implements. Using an absent Ref throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), life(target ? LifeOf(*target) : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    const Lifetime& Life() const { return life; }
    explicit operator bool() const { return !life.expired(); }

    T& operator*() const {
        if (life.expired()) ThrowAbsent(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    // The same target as a derived class or another interface; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static Lifetime LifeOf(U& target) {
        if constexpr (std::derived_from<U, Referable>) {
            return static_cast<const Referable&>(target).Life();
        } else {
            return dynamic_cast<const Referable&>(target).Life();
        }
    }

    T* target = nullptr;
    Lifetime life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace platform::engine
