// A frame-time readout for developers. Tapping it starts its average afresh.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/ui/text.h"

namespace game::devtools {

class FpsDisplay : public FastSingleton<FpsDisplay> {
public:
    static Template Recipe();

    Ref<Text> readout;

    void ResetAvgFps();

private:
    void OnUpdate() override;
    void UpdateCumulativeMovingAverageFPS(float fps);

    float _deltaTime = 0;
    float _currentAvgFPS = 0;
    int _fpsCount = 0;
};

}  // namespace game::devtools
