// Steers the ghost of an eliminated bot, on the server, so that the scene stays lively.
#pragma once

#include "game/core/match/game_enum.h"
#include "game/core/match/listeners.h"
#include "platform/engine/layers.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace game::core {

enum class GhostAIState { Idle, WanderAround, FollowBreadCrumb, FollowTheCrowd };

// It sits on the ghost, a child of the character, and moves the character.
class GhostAIController : public Component {
public:
    GameEnum game = GameEnum::MathGame;
    LayerMask groundLayerMask = kAllLayers;

    // With no agent, it gives the character one.
    void InitAIPilot(const Ref<NavMeshAgent>& agent = nullptr);

private:
    static constexpr float stateTimeout = 5;
    static constexpr float actionInterval = 1;
    static constexpr float forwardBias = 3;

    GhostAIState DrawState() const;
    void ChooseBehaviour();
    Routine IEIdle();
    Routine IEWanderAround();
    Routine IEFollowBreadCrumb();
    Routine IEFollowTheCrowd();

    void HeadFor(Vec3 target);
    void HeadForGroundAt(Vec3 target);
    Wait Arrival() const;

    Ref<Object> hostTransform;
    Ref<NavMeshAgent> _navMeshAgent;
    Vec3 currentTarget{0};
};

}  // namespace game::core
