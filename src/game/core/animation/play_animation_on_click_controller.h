// Lets a character that is on show play one menu animation at a time, when it is tapped or told to.
#pragma once

#include "game/core/animation/player_animator_controller.h"

namespace game::core {

// Picks a character's menu animations. A special skin alternates between its own and the everyday ones.
class MenuAnimationPicker {
public:
    // Empty for a skin that has none.
    static std::string_view SpecialOf(std::string_view skinId);

    std::string_view Next(std::string_view skinId);

private:
    bool isSpecialAnim = false;
};

// It goes on a character's model, or on something above it.
class PlayAnimationOnClickController : public Component {
public:
    static constexpr float kLongestAnimation = 8;

    // The widget at the middle of the tap zone. With none, as on a room's pedestals, it watches for no taps.
    Ref<Object> projectCanvas;
    // Half the zone's width and height, on a screen of the design's size.
    float xOffset = 250;
    float yOffset = 400;

    bool IsReady() const { return !cleanUp.IsRunning(); }

    // Both do nothing while it is busy.
    void PlayAnimation();
    void PlayMainMenuAnimation(std::string_view anim);
    void CleanupImmediately();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    bool IsInTapZone(Vec2 point) const;
    void PlayEffectOf(std::string_view anim);
    Routine CleanUpAnimation(float length);

    Ref<PlayerAnimatorController> animatorController;
    RoutineHandle cleanUp;
    MenuAnimationPicker picker;
};

}  // namespace game::core
