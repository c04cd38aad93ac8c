/*
 * On the server, draws a group type for each node, finds the layout of that type and spawns a trap
 * at each of its places.
 */
#include "game/modes/chase/doll_robot/traps.h"

namespace game::modes::doll_robot {

GroupTrapType NodeToSpawnTrap::GetGroupTrapType() const {
    GroupTrapType chosen = GroupTrapType::One;
    float bestScore = 0;
    // The highest product of weight and draw wins: weights 2 and 1 with draws 30 and 50 give 60
    // against 50. On a tie the earlier key stays, and if no score exceeds 0 the answer is One.
    for (const auto& [type, weight] : rateDictionary) {
        const float score = weight * static_cast<float>(Random::Range(0, 100));
        if (score <= bestScore) continue;
        bestScore = score;
        chosen = type;
    }
    return chosen;
}

void TrapSpawner::OnStart() {
    if (NetworkServer::Active()) SpawnAllTrapGroup();
}

void TrapSpawner::SpawnAllTrapGroup() const {
    for (const auto& node : listSpawnTrapGroupNode) SpawnATrapGroup(node->GetGroupTrapType(), node->Self());
}

void TrapSpawner::SpawnATrapGroup(GroupTrapType type, const Object& node) const {
    const auto group = std::find_if(groups.rbegin(), groups.rend(), [&](const auto& it) { return it->myType == type; });
    if (group == groups.rend()) return;
    for (const Object& place : (*group)->Self().Children()) {
        NetworkServer::Instance().Spawn(Instantiate(trap, {.position = node.Position() + place.LocalPosition()}));
    }
}

}  // namespace game::modes::doll_robot
