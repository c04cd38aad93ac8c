// Where everything in a game scene finds its match, and through which rules start and end it.
#pragma once

#include "game/prelude.h"

namespace game::core {

class BaseGameController;
class BasePlayerController;
class BaseRoomController;

// Each controller is absent outside a game scene, and on a client until the server has spawned it.
class GlobalGameManager {
public:
    static GlobalGameManager& Instance() { return Service<GlobalGameManager>(); }

    static Ref<BaseGameController> GameController() { return Instance().gameController; }
    static Ref<BaseRoomController> RoomController() { return Instance().roomController; }
    static Ref<BasePlayerController> LocalPlayerController() { return Instance().localPlayerController; }

    // The same as a mode's own class; absent when it is not one.
    template <class T>
    static Ref<T> GetGameController() {
        return GameController().As<T>();
    }
    template <class T>
    static Ref<T> GetRoomController() {
        return RoomController().As<T>();
    }
    template <class T>
    static Ref<T> GetLocalPlayerController() {
        return LocalPlayerController().As<T>();
    }

    static void SetGameController(const Ref<BaseGameController>& game) { Instance().gameController = game; }
    static void SetRoomController(const Ref<BaseRoomController>& room) { Instance().roomController = room; }
    static void SetLocalPlayerController(const Ref<BasePlayerController>& player) {
        Instance().localPlayerController = player;
    }

    static bool HasCountDown();
    // For the server. Any number of rules may end a match: the first one counts.
    static void StartCoutdown();
    static void StartGame();
    static void EndGame();

    bool hasCutScene = false;
    bool hasStartGame = false;

private:
    Ref<BaseGameController> gameController;
    Ref<BaseRoomController> roomController;
    Ref<BasePlayerController> localPlayerController;
};

// Ends, at once or at some frame's end, when a game controller is registered.
Task<Ref<BaseGameController>> WaitForGameController();

}  // namespace game::core
