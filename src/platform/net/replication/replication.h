// A device's books of networked objects. Only the networking layer uses it.
#pragma once

#include <map>

#include "platform/net/replication/network_identity.h"

namespace platform::net {

class Replication final : public Referable {
public:
    static Replication& Instance();

    // From now on it numbers the networked objects of each scene that is built.
    Replication();

    Template Register(std::string name, Template recipe);
    const Template* FindTemplate(std::uint32_t templateId) const;
    Ref<NetworkIdentity> FindSceneObject(std::uint32_t sceneId) const;

    // A copy, in the order of spawning, to walk while hooks run.
    std::vector<Ref<NetworkIdentity>> Spawned() const;
    // Stops every object. Those of the scene stay where they are, and the rest are destroyed.
    void EndSession();

    std::map<NetId, Ref<NetworkIdentity>> spawned;

private:
    struct Registered {
        std::string name;
        Template recipe;
    };

    void PrepareScene(Object& root);
    static void FindNetworked(Object& object, std::vector<NetworkIdentity*>& found);

    std::map<std::uint32_t, Registered> templates;
    std::map<std::uint32_t, Ref<NetworkIdentity>> sceneObjects;
};

}  // namespace platform::net
