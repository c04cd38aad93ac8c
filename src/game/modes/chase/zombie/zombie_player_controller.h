// A participant of zombie survival, person or bot: it runs, turns into a tree for a while, and once caught it is a
// zombie that catches the others by touch. The device that controls it decides its tree and whom it catches; the
// server decides for bots, and for whoever a risen zombie catches.
#pragma once

#include "game/core/decor/visibility.h"
#include "game/core/players/base_player_controller.h"
#include "game/core/players/smoother_controls.h"
#include "game/modes/chase/zombie/zombie_animator_controller.h"
#include "game/modes/chase/zombie/zombie_player_event.h"
#include "game/modes/shared/character/locomotion.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/contacts.h"
#include "platform/ui/stick.h"

namespace game::modes::zombie {

class ZombieGameController;
class ZombieBotController;
class ZombieUIController;

enum class ZombiePlayerState { IDLE, RUNNING, TREE };

// Moves the participant of this device by the stick, and lets it fall.
class MoveByJoyStick : public Component {
public:
    Locomotion walk;  // its speed is the participant's joystick speed
    Ref<Stick> joyStick;
    float dragSensity = 1;
    bool isReceiveInput = true;

    void SetJoyStick(const Ref<Stick>& stick) { joyStick = stick; }
    void DisableReceiveInput() { isReceiveInput = false; }
    void EnableReceiveInput() { isReceiveInput = true; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
};

class ZombiePlayerController : public BasePlayerController, public ContactListener {
    using Self_ = ZombiePlayerController;

public:
    // Running and standing are the owner's, and only a change is sent. The server says so for bots.
    Relay<> ChangeToMove{this, {"CmdChangeToMove"}, {"RpcChangeToMove"}, &Self_::ClientChangeToMove};
    Relay<> ChangeToIdle{this, {"CmdChangeToIdle"}, {"RpcChangeToIdle", Skip::Server}, &Self_::ClientChangeToIdle};
    // The echo reaches the owner too, which is a tree already and so does nothing.
    Relay<> BecomeTree{
        this, {"CmdTransformIntoTree"}, {"RpcTransformIntoTree", Skip::Server}, &Self_::TransformIntoTree};
    // The server also ends a tree whose owner has fallen silent, so the owner hears it as well.
    Relay<> EndTree{
        this, {"CmdEndTransformIntoTree"}, {"RpcEndTransformIntoTree", Skip::Server}, &Self_::EndTransformIntoTree};
    // Whoever caught it asks; only a zombie may, and only the server's judgement counts.
    Command<> CmdDie{this, "CmdDie", From::AnyPlayer, &Self_::ServerDieAskedBy};
    Rpc<> RpcDie{this, "RpcDie", Skip::Server, &Self_::ApplyDeath};
    // A bump from another participant, which only the owner's device may carry out.
    Command<Vec3, float> CmdGetPush{this, "CmdGetPush", From::AnyPlayer, &Self_::ServerPush};
    Rpc<Vec3, float> RpcGetPush{this, "RpcGetPush", Skip::AllButOwner, &Self_::GetPush};

    Ref<Object> treeRendere;
    std::vector<Ref<Object>> characterRenderParts;
    std::vector<Ref<Object>> zombieRenderParts;
    Ref<ZombieAnimatorController> zombieAnimatorController;
    Ref<BlinkForListScript> blickScript;
    Ref<Object> treeCountdown;  // the dial over the tree
    Ref<NavMeshObstacle> navMeshObstacle;
    Ref<NavMeshAgent> navMeshAgent;     // bots only
    Ref<CapsuleCollider> bodyCollider;  // what the devices that do not move it meet
    Template transformTreeEffect;
    Template becomeZombieEffect;
    float pushSpeed = 0.6f;  // units: how far one bump shifts the other
    float TIME_TRANSFORM_INTO_TREE = 7;
    float timeImmortal = 3;
    float transformTreeCooldown = 10;

    ZombiePlayerState State() const { return characterState; }
    bool IsZombie() const { return isZombie; }
    bool HasStart() const { return hasStart; }
    bool IsTree() const { return characterState == ZombiePlayerState::TREE; }
    bool IsImmortal() const { return isImmotal || (blickScript && blickScript->IsBlinking()); }
    bool CanTransformTree() const { return !isZombie && canTransformTree; }
    // Neither a zombie nor a tree, and not yet caught: what the zombies are after.
    bool IsPrey() const { return !isZombie && !isPlayerFinish && !IsTree(); }
    double TimeDie() const { return timeDie; }
    Ref<ZombieBotController> Bot() const;

    void SetParameter(float playerSpeed, float timeTransformTree, float cooldown);
    void SetCanTransformTree() { canTransformTree = true; }
    void SetTimeDie(double time) { timeDie = time; }

    void RegisterZombieChasing(const Ref<IZombiePlayerEvent>& chaser);
    void UnRegisterZombieChasing(const IZombiePlayerEvent* chaser);
    // On the server: every chaser lets go.
    void NoticeZombiePlayerUnTargetable();

    // For the owner: the tree button and the end-tree button.
    void ClientTransformIntoTree();
    void ClientEndTransformIntoTree();
    // For the server: a bot's running and standing.
    void BotChangeToRun() { ChangeToMove(); }
    void BotChangeToIdle() { ChangeToIdle(); }
    // For the server: it is caught, and everybody hears of it. False when it cannot be.
    bool ServerDie();
    // For the device that moves a zombie: it caught `target`. A client asks the server, and waits for its word.
    void Kill(ZombiePlayerController& target);

    bool TransformIntoTree();
    bool EndTransformIntoTree();
    bool ClientChangeToMove();
    bool ClientChangeToIdle();
    void TransformIntoZombie();

    void CalculateScore() override { convertedGameScore = static_cast<float>(timeDie); }
    void GameSessionStart() override;
    void GameSessionEnd() override;
    void SetFollowingCharacter(bool isFollowing) override { playerIndicator->SetActive(isFollowing); }
    bool CanPressButton() const override { return !isPlayerFinish && !isZombie; }
    void ProcessWhenOnApplicationPause(bool isPaused) override;

protected:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;

private:
    void OnUpdate() override;
    void OnControllerHit(const Collision& collision) override;
    void ReadButtons();
    void ReadDebugKeys();
    void CountTree();

    bool CanDie() const;
    bool Die();
    void ApplyDeath();
    void ServerDieAskedBy();
    void ServerPush(Vec3 pushDirection, float speed);
    void RelayPush(Vec3 pushDirection, float speed);
    void GetPush(Vec3 pushDirection, float speed);
    void ShowLook(bool tree) const;
    void SetTagAndLayer(const char* tag, const char* layer);
    bool MaySteer() const;

    Ref<ZombieGameController> zombieGameController;
    Ref<ZombieUIController> zombieUIController;
    Ref<MoveByJoyStick> moveByJoyStick;
    Ref<CharacterController> controller;
    Ref<InGameSmoothSyncTurning> inGameSmoothSyncTurning;
    std::vector<Ref<IZombiePlayerEvent>> listZombieChasing;

    ZombiePlayerState characterState = ZombiePlayerState::IDLE;
    double treeSince = 0;  // network time at which the tree began
    double timeDie = 0;    // network time, the score
    bool isZombie = false;
    bool hasDied = false;  // a death is applied once here, whatever else brings it
    bool canTransformTree = true;
    bool hasStart = false;
    bool isImmotal = false;
    // Network time of the last ask about this participant, by this device.
    double askedToDieAt = -1e9;
    double pushedAt = -1e9;
};

}  // namespace game::modes::zombie
