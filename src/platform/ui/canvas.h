// The roots of widget trees.
#pragma once

#include <vector>

#include "platform/ui/rect.h"

namespace platform::ui {

BOOST_DEFINE_ENUM_CLASS(CanvasSpace,
                        Screen,     // over everything, and the only kind that can be touched
                        Label,      // over the world, upright and of constant size, pinned to the object's position
                        Billboard,  // in the world, facing the camera
                        World)      // in the world, in the object's xy plane, read looking along its +z

// Off the screen its own Rect gives its size. A canvas below another is laid out and ordered on its own.
class Canvas : public Widget {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    // The window in canvas units: never smaller than the design, and larger along one side when its shape differs.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    // What notches and rounded corners take of it.
    static Edges& UnsafeEdges();
    // The lowest first.
    static std::vector<Canvas*> Running();

    CanvasSpace space = CanvasSpace::Screen;
    int order = 0;          // higher is on top; of equals, the one enabled last
    float maxWidth = 1320;  // in a wider window it is a column in the middle

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Join(Widgets& widgets) override { widgets.canvas = this; }
};
BOOST_DESCRIBE_STRUCT(Canvas, (), (space, order, maxWidth))

// Fades or locks an object and everything below it.
class Group : public Widget {
public:
    float alpha = 1;
    bool interactable = true;  // otherwise its controls ignore touches
    bool blocks = true;        // otherwise touches pass through it

private:
    void Join(Widgets& widgets) override { widgets.group = this; }
};
BOOST_DESCRIBE_STRUCT(Group, (), (alpha, interactable, blocks))

// Cuts what is below an object to its rectangle.
class Mask : public Widget {
public:
    float radius = 0;

private:
    void Join(Widgets& widgets) override { widgets.mask = this; }
};
BOOST_DESCRIBE_STRUCT(Mask, (), (radius))

}  // namespace platform::ui
