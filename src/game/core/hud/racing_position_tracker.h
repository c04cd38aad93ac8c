// The bar that shows how far along the course each racer is. MatchScene::AddRacingPositions sets it up.
#pragma once

#include "game/core/match/observers.h"
#include "game/core/players/base_player_controller.h"
#include "game/foundation/singleton.h"
#include "platform/ui/graphics.h"

namespace game::core {

// One racer's marker.
class PlayerRacingPositionUI : public Component {
public:
    // The course runs this far along +z.
    static constexpr float MAP_DISTANCE = 100;

    Ref<Box> borderImg;
    Ref<Box> road_progress;  // which the local player's marker fills
    float startPosZ = 0;
    float _parentWidth = 0;
    Ref<BasePlayerController> target;

    // Shows it, once it has its target.
    void SetData(bool isLocal);

private:
    void OnUpdate() override;

    bool isLocalPlayer = false;
};

class RacingPositionTracker : public SessionObserver<FastSingleton<RacingPositionTracker>>,
                              public IPlayerConnectionStateListener {
public:
    // For an object made from the prefab "match/race_bar". The course and its checkpoints are given along z.
    static RacingPositionTracker& Wire(Object& object, float startPosZ, const std::vector<float>& checkPointsZ);

    Ref<Object> bar;  // hidden until the session starts
    std::vector<Ref<PlayerRacingPositionUI>> listPlayerUI;
    std::vector<Ref<Image>> checkPoints;
    std::string crown_pass = "icons/crown";

    // The local player has passed that one, counted from 0. An unknown one is ignored.
    void PassCheckPoint(int index) const;

    void GameSessionStart() override;
    void GameSessionEnd() override {}
    void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) override;

protected:
    void RegisterWithGameController(BaseGameController& game) override;
};

}  // namespace game::core
