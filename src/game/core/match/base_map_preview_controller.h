// Shows the map before the match, and then reports the local player ready. Every game scene needs one.
#pragma once

#include "game/core/match/base_room_controller.h"

namespace game::core {

class BaseMapPreviewController : public Component, public IMapPreview {
public:
    // An override moves the camera instead, and ends with ReportReady.
    void MapPreviewStart() override { ReportReady(1); }

protected:
    void OnStart() override {
        StartRoutine([this]() -> Routine { (co_await WaitForGameController())->RegisterMapPreviewListener(this); });
    }

    // Does nothing on a headless server.
    static void ReportReady(float delay) {
        if (const auto player = GlobalGameManager::LocalPlayerController()) player->ClientReadyDelay(delay);
    }
};

}  // namespace game::core
