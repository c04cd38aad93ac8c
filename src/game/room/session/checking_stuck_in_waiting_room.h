// Notices a client that reached the room's scene but never got its panel, and connects it afresh.
#pragma once

#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::room {

// It is part of the waiting room's scene, on an object that is not networked.
class CheckingStuckInWaitingRoom : public Component {
public:
    float timeout = 3;

protected:
    void OnStart() override {
        Invoke(timeout, [] { CheckIfStuck(); });
    }

private:
    static void CheckIfStuck() {
        // The panel is created when the server has spawned it, and stays so while it hides for a start or a leave.
        if (NetworkServer::Active() || !NetworkClient::Active() || RoomPanelController::Instance()) return;

        Log::Error("Back To Home because stuck in room!");
        const auto manager = VadedNetworkManager::Instance();
        manager->backToHomeReason = BackToHomeReason::STUCK_BLUE_SCREEN;
        manager->StopSession();
        manager->RetryConnectWhenBlueScreen();
    }
};

}  // namespace game::room
