// The arena's moving parts: the four conveyor belts along its edges, the lever that reverses them all, and the lift.
// None of them is networked: every device runs them, and the lever turns when a character's remote call says so.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/material.h"
#include "platform/physics/contacts.h"

namespace game::modes::pass_the_bomb {

// The way a belt runs. The reverse of Left is Right, of Up is Down.
enum class SliderDirection { NONE = 0, Left = 1, Up = 2, Down = 3, Right = 4 };

// Which way a belt carries whoever stands on it. Throws std::out_of_range for a value outside the enum.
Vec3 PushOf(SliderDirection direction);

class GameDiBombSliderController : public Component, public ContactListener {
public:
    int direction = 1;  // a SliderDirection other than NONE
    float speed = 3;    // authored; nothing reads it
    Ref<Object> leftDestination;
    Ref<Object> rightDestination;

    SliderDirection Direction() const { return static_cast<SliderDirection>(direction); }
    // Throws std::out_of_range for a direction outside 1 to 4, and leaves it as it was.
    void Reverse();
    // The end toward which it runs; the origin for a belt without a direction.
    Vec3 GetDestination() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class DiBombLevelController : public Component {
public:
    static constexpr std::string_view SlideSpeedString = Material::kSlideSpeed;

    Ref<Object> level;  // the handle that tilts
    Ref<Object> leftPosHolder;
    Ref<Object> rightPosHolder;
    Ref<Material> sliderRenderer;  // shared by every belt's stripes
    std::vector<Ref<GameDiBombSliderController>> listSliders;
    Vec3 _levelRightPosition{-116.5f, 0, 0};
    Vec3 _levelLeftPosition{-20.42f, 0, 0};
    float time = 0.5f;  // seconds of the tilt

    bool IsRight() const { return _isRight; }
    bool IsTransforming() const { return _isTransforming; }
    // On this device only. A toggle that comes while the handle moves is dropped.
    void ToggleLevel();

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine IEToggleLevel();

    bool _isRight = true;
    bool _isTransforming = false;
};

// Rises and sinks between two local heights, pausing at each. Every device runs its own.
class DiBombLifterMove : public Component {
public:
    float topSpot = 0.005f;
    float minSpot = -0.15f;
    float distance = 0.155f;  // travelled in `time`
    float time = 1.5f;
    float delayTime = 2;  // seconds of each pause

private:
    void OnUpdate() override;

    bool _isUp = false;
    bool isStay = false;
    float counter = 0;
};

}  // namespace game::modes::pass_the_bomb
