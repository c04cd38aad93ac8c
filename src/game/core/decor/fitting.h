// Components that fit a widget to the screen it finds itself on.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

// Keeps its rectangle clear of notches and rounded corners, however the device is turned.
class SafeAreaAdapter : public Component {
private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(SafeAreaAdapter, (), ())

// Takes the size of its canvas.
class SpanToFill : public Component {
protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(SpanToFill, (), ())

// Narrows the cells of a three-column grid so that they fit a narrow canvas.
class CustomCanvasGridLayoutCenterScaler : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    float authoredWidth = 0;
};
BOOST_DESCRIBE_STRUCT(CustomCanvasGridLayoutCenterScaler, (), ())

}  // namespace game::core
