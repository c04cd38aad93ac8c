// The village on its own, without a match: a developer's scene in which this device hosts, its player and the bots
// that P adds get a house each in turn, and the game's state waits at its beginning. No match uses any of it, and a
// match scene that holds a GameManager or a PrepareCanvas plays as it would without them.
#pragma once

#include "game/modes/score/box_stealing/boxes.h"
#include "platform/engine/animation/animator.h"
#include "platform/net/session/network_manager.h"

namespace game::modes::box_stealing {

struct ANIMATION_TAGS {
    static constexpr std::string_view ScaleTrigger = "ScaleTrigger";
};

// The state of the game in the village alone. Nothing starts the play, so it stays at Begin unless told otherwise.
class GameManager : public NetworkBehaviour {
public:
    enum class State { None, Begin, InGame, CompleteGame };

    static Ref<GameManager> Instance();

    Ref<BoxSpawner> _boxSpawner;

    State CurrentState() const { return _currentState; }
    // Throws std::out_of_range for a value that is none of the four, and keeps the state it had.
    void ChangeState(State newState);
    // Into play after `time` seconds.
    void StartGame(float time);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Enter(State state) const;

    State _currentState = State::None;
};

// Makes each connection's thief at the middle of the village, and on the server a bot at the press of P, with the
// device's debug flag. Each gets the next house.
class MyNetworkManager : public NetworkManager {
public:
    int currentPlayerIndex = 0;  // the next house to hand out
    // The scene's choice: a host as soon as it starts, for one who only wants to look.
    bool hostsWhenStarted = true;

protected:
    void OnStart() override;
    void OnServerAddPlayer(NetworkConnection& conn, const AddPlayerMessage& request) override;

private:
    void OnUpdate() override;
    void AddBot();
};

// The screen before the play. Its text pops when an animation event or a binding asks it to.
class PrepareCanvas : public Component {
public:
    static Ref<PrepareCanvas> Instance();

    Ref<Animator> textAnimator;  // on its count-down text

    void PlayTextAnimator() const;

protected:
    void OnCreate() override;
};

}  // namespace game::modes::box_stealing
