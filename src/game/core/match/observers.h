// The bases of objects that follow the game session. Their subscriptions end with them, or with the scene.
#pragma once

#include "game/core/match/base_game_controller.h"

namespace game::core {

template <std::derived_from<Component> Base>
class SessionObserver : public Base, public IGameSession {
protected:
    void OnStart() override { this->StartRoutine(IERegisterWithgameControllerSafe()); }

    // An override joins further lists, after calling this.
    virtual void RegisterWithGameController(BaseGameController& game) { game.RegisterGameSessionEvent(this); }

private:
    Routine IERegisterWithgameControllerSafe() { RegisterWithGameController(*co_await WaitForGameController()); }
};

using BaseGameControllerObserver = SessionObserver<Component>;

class BaseGameControllerObserverNetwork : public SessionObserver<NetworkBehaviour> {
public:
    void GameSessionStart() override { isGameSessionRunning = true; }
    void GameSessionEnd() override { isGameSessionRunning = false; }

    bool isGameSessionRunning = false;
};

}  // namespace game::core
