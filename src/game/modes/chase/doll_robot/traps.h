// The traps on the track, which the server lays in groups. Each stuns the first runner that steps on it.
#pragma once

#include "game/prelude.h"
#include "platform/net/net.h"

namespace game::modes::doll_robot {

// Hiding it takes it out of play. The runner judges the contact.
class TrapController : public NetworkBehaviour {};

BOOST_DEFINE_ENUM_CLASS(GroupTrapType, One, Two, Three, Four, Five, Six)

// The layout of a group: its children mark where the traps go.
class GroupTrapController : public Component {
public:
    GroupTrapType myType = GroupTrapType::One;
};

// A place on the track that gets one group.
class NodeToSpawnTrap : public Component {
public:
    using Rates = OrderedMap<GroupTrapType, float>;

    Rates rateDictionary;

    // The greater its weight, the more often a type comes.
    GroupTrapType GetGroupTrapType() const;
};

class TrapSpawner : public Component {
public:
    std::vector<Ref<NodeToSpawnTrap>> listSpawnTrapGroupNode;
    std::vector<Ref<GroupTrapController>> groups;  // of two with the same type, the later counts
    Template trap;                                 // spawnable

protected:
    void OnStart() override;

private:
    void SpawnAllTrapGroup() const;
    void SpawnATrapGroup(GroupTrapType type, const Object& node) const;
};

}  // namespace game::modes::doll_robot
