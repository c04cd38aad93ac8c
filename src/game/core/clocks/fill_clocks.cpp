/*
 * Each frame adds its time to currTime and hands the resulting share to the gauge's material.
 */
#include "game/core/clocks/fill_clocks.h"

#include "platform/engine/visuals/material.h"

namespace game::core {

void FillQuadCountdown::OnUpdate() {
    currTime += Time::Delta();
    Material::Of(Gauge()).SetFloat(Material::kPercent, Progress());
}

void FillCountDownClock::OnUpdate() {
    FillQuadCountdown::OnUpdate();
    // At 65 percent InverseLerp gives 0.5, halfway between the colours.
    Material::Of(Gauge()).color = Lerp(normalColor, dangerColor, InverseLerp(0.6f, 0.7f, Progress()));
}

}  // namespace game::core
