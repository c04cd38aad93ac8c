// The bases of managers that exist once on a device.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::foundation {

// What the two component singletons share: the device's record of which T is the one.
template <class T>
class RegisteredComponent : public Component {
public:
    bool IsSingleton() const { return Registered() == static_cast<const T*>(this); }

protected:
    static Ref<T>& Registered() { return Service<Slot>().instance; }

    static Ref<T> FindOnce() {
        Ref<T>& registered = Registered();
        if (!registered) registered = FindComponent<T>();
        return registered;
    }

    // Takes the place when it is free, and tells whether this one holds it.
    bool Claim() {
        if (!Registered()) Registered() = static_cast<T*>(this);
        return IsSingleton();
    }

    void OnDestroy() override {
        if (IsSingleton()) Registered() = nullptr;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

// A component that is looked up in the loaded scenes on first use. A second one destroys its whole object.
template <class T>
class Singleton : public RegisteredComponent<T> {
public:
    static Ref<T> Instance() { return Singleton::FindOnce(); }

    void SetDontDestroyOnLoad() {
        const bool isRootObject = !this->Self().Parent();
        if (isRootObject) this->Self().KeepAcrossScenes();
    }

    bool isDontDestroy = false;

protected:
    void OnCreate() override {
        if (!this->Claim()) this->Self().Destroy();
        if (isDontDestroy) SetDontDestroyOnLoad();
    }
};

// A component that registers itself when it is created. A second one removes only itself from its object.
template <class T>
class FastSingleton : public RegisteredComponent<T> {
public:
    // Absent until one has been created.
    static Ref<T> Instance() { return FastSingleton::Registered(); }

    // Finds one, or else makes one.
    static Ref<T> InstanceSafe() {
        if (!FastSingleton::FindOnce())
            FastSingleton::Registered() = CreateObject(TypeName(typeid(T))).template Add<T>();
        return Instance();
    }

protected:
    void OnCreate() override {
        if (!this->Claim()) this->DestroyComponent();
    }

    // For an OnCreate in which the newcomer wins.
    void AwakeButDestroyGameObject() {
        if (!this->Claim()) std::exchange(this->Registered(), static_cast<T*>(this))->Self().Destroy();
    }

    // For an OnCreate in which a latecomer takes its whole object with it.
    void AwakeSelfDestroy() {
        if (!this->Claim()) this->Self().Destroy();
    }
};

// A plain object that is made on first use and lasts as long as the device.
template <class T>
class SingletonDataClass {
public:
    static T& Instance() { return Service<T>(); }
};

}  // namespace game::foundation
