// A node of the scene tree: a name, a pose, ordered children and components.
#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/actor.h"
#include "platform/engine/census.h"
#include "platform/engine/math.h"

namespace platform::engine {

// Which objects a search below an object takes in. It always takes in the object itself.
enum class Search { Active, All };

// What a change of parent leaves as it was.
enum class Keep { WorldPose, LocalPose };

class Object final : public Actor {
public:
    // Objects are made by Instantiate, CreateObject (template.h) and AddChild.
    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;  // see layers.h

    // Activating runs the created and enabled hooks at once.
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActiveSelf() const { return activeSelf; }
    // It and all its parents are active.
    bool IsActive() const { return active; }

    // Takes effect at the frame's end, for the children too.
    void Destroy();
    void DestroyAfter(double seconds);
    bool IsDoomed() const { return doomed; }

    // The top objects of a scene have no parent.
    Ref<Object> Parent() const;
    Object& Root();
    // The object that stands for the whole scene this one is in.
    Object& SceneRoot();
    // An absent parent means the top of the scene it is in.
    void SetParent(const Ref<Object>& newParent, Keep keep = Keep::WorldPose);
    // Moves it out of its scene, to where no scene load destroys it.
    void KeepAcrossScenes();
    bool IsBelow(const Object& ancestor) const;

    Object& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    // A live view: do not add, move or reorder children while walking it.
    auto Children() const {
        return children | std::views::transform([](const auto& child) -> Object& { return *child; });
    }
    int SiblingIndex() const;
    // Out of range means last.
    void SetSiblingIndex(int index);

    // Follows a path of names such as "Hud/Clock" or "../Fill", active or not. Find throws when it leads nowhere.
    Object& Find(std::string_view path);
    Ref<Object> TryFind(std::string_view path);
    template <class T>
    T& Find(std::string_view path) {
        return Find(path).Require<T>();
    }
    // The first object of that name at any depth.
    Ref<Object> FindBelow(std::string_view descendantName);
    std::string Path() const;

    // On an active object, the new component's created and enabled hooks run at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        census::Count<T>();
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    auto Components() const {
        return components | std::views::transform([](const auto& component) -> Component& { return *component; });
    }

    // T is a class or an interface. The Get functions answer with an absent Ref where Require throws.
    template <class T>
    Ref<T> GetComponent() const {
        // Asking each component what it is costs far more than remembering the answer until the components change.
        const std::type_info* const type = &typeid(T);
        for (const Lookup& lookup : lookups) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (auto component = components.begin(); !found && component != components.end(); ++component) {
            found = dynamic_cast<T*>(component->get());
        }
        lookups.push_back({type, found});
        return found;
    }
    template <class T>
    T& Require() const {
        if (Ref<T> found = GetComponent<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->IsIn(search)) found = (*child)->template GetComponentInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        Visit(search, [&](Object& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    // Calls visit(Object&) on this and what is below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(Search search, Visitor&& visit) {
        visit(*this);
        for (const auto& child : children) {
            if (child->IsIn(search)) child->Visit(search, visit);
        }
    }

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(Vec3 localDegrees) { SetLocalRotation(glm::normalize(localRotation * Euler(localDegrees))); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // Looking along zero keeps the facing.
    void Face(Vec3 direction);
    void LookAt(Vec3 point) { Face(point - Position()); }

    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    // Changes whenever the world pose may have, so that a system can skip what has not moved.
    std::uint32_t PoseVersion() const {
        if (poseStale) RefreshPose();
        return poseVersion;
    }
    // Changes whenever it or an object above it gets another parent, or gains or loses a component, so that what was
    // found by looking up the tree can be kept until then.
    std::uint32_t LineageVersion() const {
        if (lineageStale) RefreshLineage();
        return lineageVersion;
    }

private:
    friend class Component;
    friend class World;

    bool CanStartRoutines() const override { return active; }
    bool IsIn(Search search) const { return search == Search::All || (activeSelf && !underConstruction); }
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void RefreshPose() const;
    void ComponentsChanged();
    void MarkLineageChanged();
    void RefreshLineage() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    // What GetComponent found, or did not, since the components last changed.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseStale = true;
    mutable std::uint32_t lineageVersion = 0;
    mutable bool lineageStale = true;

    bool activeSelf = true;
    bool active = false;
    bool underConstruction = false;  // runs nothing until its template has set its references
    bool doomed = false;
};

}  // namespace platform::engine
