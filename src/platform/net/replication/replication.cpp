/*
 * Keeps three maps: templates by the hash of their name, scene objects by scene id and spawned
 * objects by network id. Register wraps a recipe so that what it makes carries its template's id,
 * and PrepareScene numbers the networked objects of each scene as it is built. FindSpawned looks
 * in the third map, while NetIdOf asks the object's own identity.
 */
#include "platform/net/replication/replication.h"

#include "platform/engine/runtime.h"
#include "platform/engine/scenes.h"
#include "platform/net/net.h"

namespace platform::net {
namespace {

NetworkIdentity& IdentityOf(Object& object) {
    const Ref<NetworkIdentity> existing = object.GetComponent<NetworkIdentity>();
    return existing ? *existing : object.Add<NetworkIdentity>();
}

}  // namespace

Template Spawnable(std::string name, Template recipe) {
    return Replication::Instance().Register(std::move(name), std::move(recipe));
}

Ref<NetworkIdentity> FindSpawned(NetId id) {
    const auto& spawned = Replication::Instance().spawned;
    const auto found = spawned.find(id);
    // The entry may outlast its object, so the Ref found can itself be absent.
    return found == spawned.end() ? nullptr : found->second;
}

NetId NetIdOf(const Ref<Object>& object) {
    const Ref<NetworkIdentity> identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
    return identity ? identity->Id() : 0;
}

Replication& Replication::Instance() {
    return Service<Replication>();
}

Replication::Replication() {
    Scenes::Instance().onBuilt.Subscribe(this, &Replication::PrepareScene);
}

Template Replication::Register(std::string name, Template recipe) {
    const std::uint32_t id = HashName(name);
    // Registering the same name again replaces its recipe; only two different names with one hash
    // are an error.
    if (const auto taken = templates.find(id); taken != templates.end() && taken->second.name != name) {
        throw std::logic_error(fmt::format("the spawnables \"{}\" and \"{}\" hash alike", name, taken->second.name));
    }
    recipe.wire = [id, name, wire = std::move(recipe.wire)](Object& object) {
        if (object.name.empty()) object.name = name;
        if (wire) wire(object);
        // This comes after the recipe's own wiring, so that an identity added there is reused.
        IdentityOf(object).templateId = id;
    };
    templates[id] = {std::move(name), recipe};
    return recipe;
}

const Template* Replication::FindTemplate(std::uint32_t templateId) const {
    const auto found = templates.find(templateId);
    return found == templates.end() ? nullptr : &found->second.recipe;
}

Ref<NetworkIdentity> Replication::FindSceneObject(std::uint32_t sceneId) const {
    const auto found = sceneObjects.find(sceneId);
    return found == sceneObjects.end() ? nullptr : found->second;
}

std::vector<Ref<NetworkIdentity>> Replication::Spawned() const {
    std::vector<Ref<NetworkIdentity>> all;
    for (const auto& [id, identity] : spawned) {
        if (identity) all.push_back(identity);
    }
    return all;
}

void Replication::EndSession() {
    for (const Ref<NetworkIdentity>& identity : Spawned()) identity->LeaveSession();
    spawned.clear();
}

void Replication::FindNetworked(Object& object, std::vector<NetworkIdentity*>& found) {
    if (object.GetComponent<NetworkIdentity>() || object.GetComponent<NetworkBehaviour>()) {
        NetworkIdentity& identity = IdentityOf(object);
        // A template's object is left out with everything below it, as its root's identity serves
        // the behaviours at any depth.
        if (identity.templateId != 0) return;
        found.push_back(&identity);
    }
    for (Object& child : object.Children()) FindNetworked(child, found);
}

// An id comes from the scene's name and the object's place among the networked ones, which every device agrees on.
void Replication::PrepareScene(Object& root) {
    std::erase_if(sceneObjects, [](const auto& entry) { return !entry.second; });
    std::vector<NetworkIdentity*> found;
    FindNetworked(root, found);

    const bool awaitsServer = NetworkClient::Active() && !NetworkServer::Active();
    // The shift leaves the low 12 bits for the place: a hash of 5 gives 0x5000, and the objects
    // get 0x5001, 0x5002 and so on, parents before their children.
    std::uint32_t sceneId = HashName(root.name) << 12;
    for (NetworkIdentity* identity : found) {
        identity->sceneId = ++sceneId;
        sceneObjects[sceneId] = identity;
        // An object that was already inactive is not held back, so its spawn does not count it as
        // one to show.
        identity->heldBack = awaitsServer && identity->Self().IsActiveSelf();
        if (identity->heldBack) identity->Hide();
    }
}

}  // namespace platform::net
