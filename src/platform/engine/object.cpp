/*
 * Keeps the scene tree: who owns whom, which objects are active, where they stand in the world and
 * how a path of names leads from one to another. A change of activity is carried down the tree at
 * once, and components are told after the flags have settled. World matrices and lineage versions
 * are instead marked stale and rebuilt when next read. Both rest on the rule that nothing fresh
 * lies below something stale, which lets the marking stop early.
 */
#include "platform/engine/object.h"

#include <fmt/format.h>

#include "platform/engine/describe.h"
#include "platform/engine/world.h"

namespace platform::engine {
namespace {

// Nothing can be told apart along an axis that is scaled to zero.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool shown) {
    if (std::exchange(activeSelf, shown) != shown) RefreshActivity();
}

// Components are called once the flags of the whole subtree are set, and each listed Create comes
// before the first RefreshRunning, so a hook that looks at a neighbour does not find its activity
// half switched. Components of objects that went inactive are in the list too.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->RefreshRunning();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && !underConstruction && parent && parent->active;
    // What is below depends on this object only through `active`, so an unchanged flag ends the
    // walk.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;

    if (!active) StopAllRoutines();
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Object::Destroy() {
    if (!std::exchange(doomed, true)) World::Instance().QueueDestruction(*this);
}

void Object::DestroyAfter(double seconds) {
    Invoke(seconds, [this] { Destroy(); });
}

Ref<Object> Object::Parent() const {
    // The object at the very top and the scene roots just below it are not given out as parents,
    // so a parent counts only when it has a grandparent itself.
    const bool isTop = !parent || !parent->parent || !parent->parent->parent;
    return isTop ? nullptr : parent;
}

Object& Object::Root() {
    return Parent() ? parent->Root() : *this;
}

Object& Object::SceneRoot() {
    return parent && parent->parent ? parent->SceneRoot() : *this;
}

void Object::SetParent(const Ref<Object>& newParent, Keep keep) {
    Object& target = newParent ? *newParent : SceneRoot();
    // Going below itself would cut the subtree off as a ring that nothing above owns. A scene root
    // with an absent `newParent` ends here too, since SceneRoot then gives back the object itself.
    if (&target == this || target.IsBelow(*this)) throw std::logic_error("\"" + Path() + "\" cannot go below itself");
    if (&target == parent) return;

    // Worked out while the old parent is still in place, because Position, Rotation and Scale read
    // through it. World x 10 under an unrotated target at x 4 with scale 2 becomes local x 3.
    if (keep == Keep::WorldPose) {
        localPosition = target.ToLocal(Position());
        localRotation = glm::conjugate(target.Rotation()) * Rotation();
        localScale = Unscale(Scale(), target.Scale());
    }
    target.children.push_back(Detach());
    parent = &target;
    MarkMoved();
    MarkLineageChanged();
    // Comes last because it can run component code, which then finds the tree in order.
    RefreshActivity();
}

void Object::KeepAcrossScenes() {
    SetParent(World::Instance().kept);
}

bool Object::IsBelow(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent = this;
    child.active = active;
    return child;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> detached = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return detached;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object* const home = parent;
    std::unique_ptr<Object> detached = Detach();
    // The object is already out of the list, so the index counts its siblings alone: in A, B, C,
    // moving A to 1 gives B, A, C.
    if (index < 0 || index > home->ChildCount()) index = home->ChildCount();
    home->children.insert(home->children.begin() + index, std::move(detached));
    parent = home;
}

Ref<Object> Object::TryFind(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    if (step == ".") return TryFind(rest);
    if (step == "..") return parent ? parent->TryFind(rest) : nullptr;
    for (const auto& child : children) {
        // The first child of that name decides. A later namesake is not tried when the rest of the
        // path fails.
        if (child->name == step) return child->TryFind(rest);
    }
    return nullptr;
}

Object& Object::Find(std::string_view path) {
    if (Ref<Object> found = TryFind(path)) return *found;
    throw std::runtime_error(fmt::format("there is no \"{}\" below \"{}\"", path, Path()));
}

// Goes down before going on, so a match deep inside the first child comes before the second child
// itself.
Ref<Object> Object::FindBelow(std::string_view descendantName) {
    for (const auto& child : children) {
        if (child->name == descendantName) return *child;
        if (Ref<Object> found = child->FindBelow(descendantName)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.self = this;
    // Must come before the hooks, or a remembered miss for this type would hide the new component
    // from them.
    ComponentsChanged();
    attached.Create();
    attached.RefreshRunning();
    return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::Face(Vec3 direction) {
    if (Normalize(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

// Undoes the transforms from the top of the tree down, ending with this object's own. The
// conjugate undoes a rotation only if that has length 1.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::MarkMoved() {
    // Everything below a stale object is stale already.
    if (std::exchange(poseStale, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

void Object::ComponentsChanged() {
    lookups.clear();
    MarkLineageChanged();
}

void Object::MarkLineageChanged() {
    // As with the pose, everything below a stale object is stale already.
    if (std::exchange(lineageStale, true)) return;
    for (const auto& child : children) child->MarkLineageChanged();
}

void Object::RefreshLineage() const {
    // A parent is never left stale below a fresh child, or a later change to it would not reach the child.
    if (parent) parent->LineageVersion();
    ++lineageVersion;
    lineageStale = false;
}

void Object::RefreshPose() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    // Asking the parent refreshes it first, which keeps a fresh matrix from sitting below a stale
    // one.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    ++poseVersion;
    poseStale = false;
}

}  // namespace platform::engine
