// What a rectangle shows. One object may carry one of each, and a Text; they are drawn in this file's order.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/visuals/camera.h"
#include "platform/ui/rect.h"
#include "platform/ui/texture.h"

namespace platform::ui {

inline constexpr Color kInk = Color::Hex(0x2B2160);

// The way in which a partly filled graphic grows. The round ones start at the top.
BOOST_DEFINE_ENUM_CLASS(FillWay, Right, Left, Up, Down, Clockwise, Anticlockwise)

class Graphic : public Widget {
public:
    Color color;
};
BOOST_DESCRIBE_STRUCT(Graphic, (), (color))

// A rounded box, in layers: shadow, border, lip, face and gloss. The alpha of `color` fades them all.
class Box : public Graphic {
public:
    std::string tone;             // the face's and lip's colours, from assets/ui/tones.json; `color` tints them
    std::optional<Color> bottom;  // without a tone, the face runs from `color` down to this
    float radius = 0;             // more than fits makes a pill or a disc
    float border = 0;
    Color borderColor = kInk;
    bool hollow = false;  // only the border
    float lip = 0;
    float gloss = 0;   // its opacity
    float shadow = 0;  // how far it drops
    float blur = 0;    // how far in from the edge a plain box fades, for glows
    float fill = 1;    // a box filled along a side keeps its round ends
    FillWay fillWay = FillWay::Right;
    bool blocks = true;  // touches do not reach what is under it

private:
    void Join(Widgets& widgets) override { widgets.box = this; }
};
BOOST_DESCRIBE_STRUCT(Box, (Graphic),
                      (tone, bottom, radius, border, borderColor, hollow, lip, gloss, shadow, blur, fill, fillWay,
                       blocks))

BOOST_DEFINE_ENUM_CLASS(ImageMode, Contain, Cover, Stretch)

// A picture, tinted by `color`.
class Image : public Graphic {
public:
    std::string sprite;  // an asset path; ".svg" may be left out, as in "icons/coin". Empty shows nothing
    std::shared_ptr<const Texture> texture;  // a picture made at run time, shown in place of the sprite
    ImageMode mode = ImageMode::Contain;
    float slice = 0;  // nine-slice: the border that is not stretched, in the picture's own units
    float fill = 1;
    FillWay fillWay = FillWay::Right;

private:
    void Join(Widgets& widgets) override { widgets.image = this; }
};
BOOST_DESCRIBE_STRUCT(Image, (Graphic), (sprite, mode, slice, fill, fillWay))

// What a camera sees, inside a panel.
class SceneView : public Graphic {
public:
    Ref<Camera> camera;

private:
    void Join(Widgets& widgets) override { widgets.view = this; }
};
BOOST_DESCRIBE_STRUCT(SceneView, (Graphic), (camera))

}  // namespace platform::ui
