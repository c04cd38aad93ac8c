// A line that tells what to do, pulsing over the match as its play time starts, until it fades away.
#pragma once

#include "game/core/match/observers.h"
#include "platform/ui/text.h"

namespace game::core {

class GuideTextShowOnStart : public BaseGameControllerObserver {
public:
    Ref<Text> txtGuide;  // starts hidden
    float fadePerSecond = 2.5f;
    float timeShow = 5;  // seconds before it starts to go
    bool isStopped = false;
    bool isStopping = false;
    int fadeDirection = 1;  // 1 while the text fades out, -1 while it comes back

    void GameSessionStart() override;
    void GameSessionEnd() override {}
    // It finishes the fade under way, and goes.
    void Stop() { isStopping = true; }

protected:
    void OnUpdate() override;
};

}  // namespace game::core
