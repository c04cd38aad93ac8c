// The bar that shows how far a series has come.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"
#include "platform/ui/rect.h"

namespace game::core {

class BarProcessGame : public Component {
public:
    static constexpr int kGames = 3;

    std::array<Ref<Object>, kGames> markers;  // of the finished games
    std::array<float, kGames> widths{};       // of the bar after each game
    Ref<Rect> imgSlider;
    Ref<Animator> animBox;
    bool isInLeaderBoard = false;  // there it grows from the game before
    std::function<int()> currentGameIndex = [] { return 0; };

protected:
    void OnEnable() override;

private:
    Routine ShowEff();
    void ShowFinished(int games);
    void Arrive(int games);
    void SetWidth(float width) const;
    float WidthAfter(int games) const { return games > 0 ? widths[games - 1] : 0; }
};
BOOST_DESCRIBE_STRUCT(BarProcessGame, (), (markers, widths, imgSlider, animBox, isInLeaderBoard))

}  // namespace game::core
