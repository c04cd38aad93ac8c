// Fades in the Group on its object each time that is shown.
#pragma once

#include "game/prelude.h"
#include "platform/engine/tween.h"
#include "platform/ui/canvas.h"

namespace game::frontend {

class FadeHelper : public Component {
public:
    float speed = 6;  // alpha a second
    Ease easeType = Ease::OutQuad;

protected:
    void OnEnable() override {
        StopTweens();
        SetAlpha(0);
        Tween(*this, 0.f, 1.f, [this](float alpha) { SetAlpha(alpha); }, {.speed = speed, .ease = easeType});
    }

private:
    void SetAlpha(float alpha) const { Self().Require<Group>().alpha = alpha; }
};

}  // namespace game::frontend
