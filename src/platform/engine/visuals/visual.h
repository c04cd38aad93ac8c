// What everything that can be seen has in common, and the lists in which a drawing device finds it.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::engine {

class Material;
class Visual;

// A little world of its own, for a 3D view inside a panel: what is below it is seen by the cameras below it, and by no
// others. Things join it when they are enabled.
class Stage : public Component {};
BOOST_DESCRIBE_STRUCT(Stage, (), ())

// Some running visuals of one class, in no particular order.
class VisualList {
public:
    VisualList() = default;
    VisualList(const VisualList&) = delete;
    ~VisualList();

    // Counts every joining and leaving.
    unsigned Changes() const { return changes; }

protected:
    std::vector<Visual*> members;

private:
    friend class Visual;

    unsigned changes = 0;
};

// A device keeps one for each class, as Service<Roster<T>>().
template <class T>
class Roster : public VisualList {
public:
    auto All() const {
        return members | std::views::transform([](Visual* member) -> T& { return static_cast<T&>(*member); });
    }
};

// Disabling a visual hides it.
class Visual : public Component {
public:
    ~Visual() override { Leave(); }

    // Null in the main world. Only for comparing.
    const Stage* OnStage() const { return stage; }
    // The nearest one at or above its object. Known only on a device that is drawn.
    const Ref<Material>& UsedMaterial() const { return material; }

    // What the drawing device keeps about it, which thus ends with it. `make` is called when there is nothing yet.
    // Each class of visual has one type T.
    template <class T, class Make = T (*)()>
    T& DrawState(Make make = [] { return T(); }) const {
        if (!drawState) drawState = std::make_shared<T>(make());
        return *static_cast<T*>(drawState.get());
    }

protected:
    mutable std::shared_ptr<void> drawState;

    // For OnEnable.
    void Join(VisualList& newList);
    void OnDisable() override { Leave(); }

private:
    friend class Material;
    friend class VisualList;

    void Leave();

    VisualList* list = nullptr;
    std::size_t slot = 0;
    const Stage* stage = nullptr;
    Ref<Material> material;
};

}  // namespace platform::engine
