// The base of every behaviour on an object, and the hooks through which the frame drives it.
#pragma once

#include <array>

#include "platform/engine/object.h"

namespace platform::engine {

enum class FrameHook { PhysicsStep, Update, LateUpdate, EndOfFrame };
inline constexpr int kFrameHookCount = 4;

class Component : public Actor {
public:
    // The object it is on. Not yet known in a constructor: use OnCreate.
    Object& Self() const { return *self; }

    // A disabled component gets no start or frame hooks. Its routines go on.
    void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }
    // Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    // Removes the component alone, at the frame's end.
    void DestroyComponent();

    // Shorthands for its object.
    void SetActive(bool active) const { self->SetActive(active); }
    void Show() const { self->Show(); }
    void Hide() const { self->Hide(); }
    Vec3 Position() const { return self->Position(); }
    template <class T>
    Ref<T> GetComponent() const {
        return self->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return self->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return self->GetComponentInChildren<T>(search);
    }

protected:
    // Once, when its object is first active. Of objects that wake together, all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    // A frame hook that is not overridden takes the component off that hook's list, so it costs nothing from then on.
    // They are private so that an override cannot call them by mistake.
    virtual void OnPhysicsStep() { Decline(FrameHook::PhysicsStep); }
    virtual void OnUpdate() { Decline(FrameHook::Update); }
    virtual void OnLateUpdate() { Decline(FrameHook::LateUpdate); }
    virtual void OnEndOfFrame() { Decline(FrameHook::EndOfFrame); }

    bool CanStartRoutines() const final { return self && self->IsActive(); }
    void Decline(FrameHook hook);
    void Create();
    void RefreshRunning();
    void Run(void (Component::*hook)());

    static constexpr int kUnlisted = -1;
    static constexpr int kDeclined = -2;

    Object* self = nullptr;
    std::array<int, kFrameHookCount> hookSlots{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
};

}  // namespace platform::engine
