/*
 * Plays the whole appearance as one routine whose steps wait for each other; with the default
 * times it lasts 2.5 seconds.
 */
#include "game/core/ghosts/ghost_effect.h"

#include "platform/engine/tween.h"
#include "platform/engine/visuals/material.h"

namespace game::core {

Routine GhostEffect::IEAppear() {
    const auto setAlpha = [this](float alpha) { Material::Of(Self()).SetFloat(Material::kAlpha, alpha); };
    // Only the height is driven; x and z are read afresh at each step, so other movement is kept.
    const auto setHeight = [this](float y) { Self().SetPosition({Position().x, y, Position().z}); };
    const TweenOptions fade{.seconds = timeFade, .ease = Ease::Linear};

    setAlpha(0);
    co_await Tween(*this, 0.f, 1.f, setAlpha, fade);
    co_await Tween(*this, Position().y, Position().y + moveDistance, setHeight,
                   {.seconds = timeMove, .ease = Ease::Linear});
    co_await Seconds(delay);
    co_await Tween(*this, 1.f, 0.f, setAlpha, fade);
    Hide();
}

}  // namespace game::core
