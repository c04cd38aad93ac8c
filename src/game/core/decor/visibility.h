// Components that blink, show and hide objects.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

// Flips objects on and off `timeBlink` times and leaves them shown. Asking again meanwhile does nothing.
class Blinker : public Component {
public:
    int timeBlink = 6;
    float blinkInterval = 0.1f;

    Event<> OnBlinkDone;

    bool IsBlinking() const { return isBlinking; }
    void StopBlink();

protected:
    void StartBlinking(std::vector<Ref<Object>> objects, float headStart);

private:
    void OnUpdate() override;

    std::vector<Ref<Object>> blinking;
    float timeCounter = 0;
    bool isBlinking = false;
};
BOOST_DESCRIBE_STRUCT(Blinker, (), (timeBlink, blinkInterval))

class BlinkScript : public Blinker {
public:
    Ref<Object> targetObject;

    void Blink() { StartBlinking({targetObject}, 0); }
};
BOOST_DESCRIBE_STRUCT(BlinkScript, (Blinker), (targetObject))

// Its first flip comes in the next frame.
class BlinkForListScript : public Blinker {
public:
    std::vector<Ref<Object>> targetObject;

    // Any time but 0 becomes a whole number of flips, which later calls keep.
    void Blink(float customTimeBlink = 0);
};
BOOST_DESCRIBE_STRUCT(BlinkForListScript, (Blinker), (targetObject))

class AutoHideObject : public Component {
public:
    float timeToHide = 1;

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(AutoHideObject, (), (timeToHide))

class HidenOtherObjectWhenThisEnable : public Component {
public:
    Ref<Object> objectNeedHide;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(HidenOtherObjectWhenThisEnable, (), (objectNeedHide))

// Stops drawing the shapes at and below its object, a second after its start.
class DisableAllMeshRenderer : public Component {
protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(DisableAllMeshRenderer, (), ())

// A round mask that grows while what is seen through it keeps its size.
class MaskingController : public Component {
public:
    static constexpr float kSmallest = 0.05f;

    float speed = 1;
    float scale = kSmallest;
    float targetScale = 5;
    Ref<Object> child;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(MaskingController, (), (speed, scale, targetScale, child))

}  // namespace game::core
