// A box thief, player or bot. The device that drives it decides its pick-ups and stores and acts on them at once; the
// server judges each, and only what it accepts reaches the other devices, which apply it once in the server's order.
#pragma once

#include "game/core/players/base_player_controller.h"
#include "game/modes/score/box_stealing/boxes.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/contacts.h"
#include "platform/ui/stick.h"

namespace game::modes::box_stealing {

class BotController;
class Hold;
class Player;
class ScoreBoxController;

// Idle or running, with a box or without: the clip follows the agent's speed.
class PlayerState {
public:
    enum class MoveState { None, Idle, Run };

    explicit PlayerState(Player& owner) : Owner(owner) {}
    virtual ~PlayerState() = default;
    PlayerState(const PlayerState&) = delete;

    virtual void Enter();
    virtual void Exit() { ChangeMoveState(MoveState::None); }
    virtual void Update();

    MoveState CurrentMoveState() const { return currentMoveState; }

protected:
    // The clip of a move state of this one.
    virtual std::string_view Clip(MoveState moveState) const = 0;
    void ChangeMoveState(MoveState newMoveState);

    Player& Owner;

private:
    MoveState currentMoveState = MoveState::None;
};

class StateNoBox final : public PlayerState {
public:
    using PlayerState::PlayerState;

private:
    std::string_view Clip(MoveState moveState) const override;
};

class StateHoldBox final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void Update() override;

private:
    std::string_view Clip(MoveState moveState) const override;
};

// The triggers of the four clips.
struct CuopQuaAnimatorController {
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view RunWithBox = "RunWithBox";
    static constexpr std::string_view IdleWithBox = "IdleWithBox";
};

class Player : public BasePlayerController, public ContactListener {
    using Id = Ref<NetworkIdentity>;

public:
    // The device that drives the thief acts at once and tells the server, which judges by its own copy of the rules.
    // The participant is named for the record and must be the object itself; unknown or wrong identities are
    // dropped. What the server refuses reaches no other device, and the driver only as a refused pick-up. What it
    // accepts reaches every client, the driver's too, which so learns when another was given the box a moment sooner,
    // or took it from elsewhere than it saw. A driver that heard nothing for a while has moved on by then: it replays
    // that word on an earlier box, which rides with it until its store follows, and keeps holding the box it took
    // since.
    Command<Id, Id> CmdHoldBoxInServer{this, "CmdHoldBoxInServer", &Player::ServeHold};
    Rpc<Id, Id> RpcHoldBoxInServer{this, "RpcHoldBoxInServer", Skip::Server, &Player::FollowHold};
    // A pick-up that the server refused, to the driver alone, which undoes it: the server had the thief holding
    // another box already, given to it on its earlier word that the driver had yet to hear.
    Rpc<Id> RpcHoldRefused{this, "RpcHoldRefused", Skip::AllButOwner, &Player::UndoHold};
    Command<Id, Id, Id> CmdStoreTheBoxInServer{this, "CmdStoreTheBoxInServer", &Player::ServeStore};
    Rpc<Id, Id, Id> RpcStoreTheBoxInServer{this, "RpcStoreTheBoxInServer", Skip::Server, &Player::FollowStore};
    // Clips, from the device that drives it.
    Relay<> ChangeToIdle{this, {"CmdChangeToIdle"}, {"RpcChangeToIdle"}, [this] { Play(Clips::Idle); }};
    Relay<> ChangeToIdleWithBox{
        this, {"CmdChangeToIdleWithBox"}, {"RpcChangeToIdleWithBox"}, [this] { Play(Clips::IdleWithBox); }};
    Relay<> ChangeToRun{this, {"CmdChangeToRun"}, {"RpcChangeToRun"}, [this] { Play(Clips::Run); }};
    Relay<> ChangeToRunWithBox{
        this, {"CmdChangeToRunWithBox"}, {"RpcChangeToRunWithBox"}, [this] { Play(Clips::RunWithBox); }};
    // Unseen while it passes under the ground between two holes.
    Relay<bool> SetActiveOnServer{this, {"CmdSetActive"}, {"RpcSetActive"}, &Player::ShowBody};
    Rpc<Id> RpcSetScoreBox{this, "RpcSetScoreBox", Skip::Server, &Player::BindScoreBox};
    // For a village without a match, where the network manager hands out the houses in the order people and bots
    // come.
    Rpc<int> RpcSetIndex{this, "RpcSetIndex", &Player::SetIndex};
    // Makes the participant named a bot of that house, on every client.
    Rpc<Id, int> BotSetting{this, "BotSetting", &Player::BecomeBot};

    Synced<int> index{this, -1, &Player::FindHome};  // the house
    Synced<bool> IsBotPlayer{this};
    Synced<bool> ActivePlayer{this, true};  // it thinks and moves only while set

    Ref<NavMeshAgent> agent;
    Ref<Stick> joystick;   // of a person, on its own phone
    float maxSpeed = 5;    // units a second
    Vec2 delayTime{1, 2};  // seconds that a bot waits before it changes its mind
    float maxSpeedOfBot = 5;
    Template pickUpEffect;
    Template storeEffect;

    Ref<ScoreBoxController> ScoreBox;
    Ref<Hold> LastHold;
    bool IsInHold = false;  // it carries a box, or is passing a hole
    Ref<Box> BoxInHand;
    int score = 0;  // boxes stored, less those taken from its house

    // Every device keeps these for itself.
    Ref<Home> House() const { return _home; }
    Ref<ChimneyParticle> Chimney() const { return _chimney; }
    PlayerState& NoBox() { return *noBox; }
    PlayerState& HoldBox() { return *holdBox; }
    const PlayerState* State() const { return _currentState; }
    void ChangeState(PlayerState& newState);

    // The rules, run on every device for every accepted pick-up and store.
    void HoldTheBoxOffline(Player& player, Box& box);
    void StoreBoxOffline(Box& box, BoxSlot& slot, Player& player);
    // What the device that drives it may try.
    bool MayHold(const Box& box) const;
    void TryHold(Box& box);
    void TryStore(const Home& home);

    // On the server, for what it will pass to the participant's clients.
    void SetScoreBox(ScoreBoxController& scoreBoxController);
    // Moves it on every device, from the device that drives it.
    void ChangePositionOnServer(Vec3 newPos);

    bool IsDriven() const { return IsControlledHere(); }
    void Play(std::string_view clip) const;

    void CalculateScore() override;
    void GameSessionStart() override;
    void GameSessionEnd() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    struct Clips : CuopQuaAnimatorController {};

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // The box and slot that a call names, when it names this thief and things of the right kinds.
    Ref<Box> Named(const Id& playerIdentity, const Id& boxIdentity) const;
    void ServeHold(const Id& myIdentity, const Id& boxIdentity);
    void FollowHold(const Id& myIdentity, const Id& boxIdentity);
    void ServeStore(const Id& playerIdentity, const Id& slotIdentity, const Id& boxIdentity);
    void FollowStore(const Id& playerIdentity, const Id& slotIdentity, const Id& boxIdentity);
    bool MayStore(const Box& box, const BoxSlot& slot) const;
    // A box that the server gave to this participant, and that another had picked up here a moment sooner.
    void TakeOver(Box& box);
    void TakeInHand(Box& box);
    void LetGo(const Box& box);
    // Its hands let that box go, and take the one that rides with it, if one does.
    void EmptyHands(const Box& gone);
    void UndoHold(const Id& boxIdentity);
    void ShowScore(const Player& player) const;

    void FindHome();
    void SetIndex(int newIndex);
    void BecomeBot(const Id& networkIdentity, int currentPlayerIndex);
    void BindScoreBox(const Id& scoreBoxIdentity);
    void ShowBody(bool shown) const;
    void Steer();
    void PointHome() const;
    void EndGameOffline();

    // The driver's own pick-ups that the server has yet to answer, with what each box was before, to undo a refused
    // one.
    struct Grab {
        Ref<Box> box;
        bool wasStored = false;  // it stood in a house, whose owner it cost a point
        Vec3 position{0};
        Quat rotation{};
        Box::State state = Box::State::None;
        bool isSmoothed = false;
    };
    std::vector<Grab> grabs;

    std::unique_ptr<StateNoBox> noBox;
    std::unique_ptr<StateHoldBox> holdBox;
    PlayerState* _currentState = nullptr;
    Ref<Home> _home;
    Ref<ChimneyParticle> _chimney;
    bool hasStarted = false;
};

}  // namespace game::modes::box_stealing
