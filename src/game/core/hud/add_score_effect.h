// The points that float up from a character when it scores.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/ui/text.h"

namespace game::core {

class TxtAddScore : public Component {
public:
    static Template Recipe();

    Ref<Text> txtAddScore;
    Vec2 offsetOnScreenPos{0, 190};  // canvas units
    float moveOffset = 150;
    float moveTime = 0.9f;
    float fadeSpeed = 0.9f;  // whole fades a second
    // For a loss, for 0 or 1, and for more.
    std::array<Color, 3> listColors{Color::Hex(0xFF5470), Color::Hex(0xFFFFFF), Color::Hex(0xFFD23F)};
    float effectDuration = 1;  // seconds, for HideAfterDone

    bool isUsing() const { return Self().IsActiveSelf(); }
    void Show(const Object& target, int score);
    void SetAlpha(float alpha) const { txtAddScore->color.a = Clamp01(alpha); }
    // Goes back to the pool after `effectDuration`, whether or not its fade is over.
    void HideAfterDone() {
        Invoke(effectDuration, [this] { Hide(); });
    }
};

// On an object of a HUD, below which it keeps its texts.
class AddScoreEffectManager : public FastSingleton<AddScoreEffectManager> {
public:
    static constexpr int NUM_IN_POOL = 20;

    Template scoreEffectPrefab = TxtAddScore::Recipe();

    // Shows nothing while every text is in use.
    void ShowAddScoreEffect(const Object& target, int score);

private:
    TxtAddScore& AddEffectToPool();

    std::vector<Ref<TxtAddScore>> scoreEffectPool;
};

}  // namespace game::core
