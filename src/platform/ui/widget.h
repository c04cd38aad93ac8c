// The base of the components that make up a screen.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::ui {

class BackHandler;
class Box;
class Canvas;
class Control;
class Group;
class Image;
class Layout;
class Mask;
class Rect;
class SceneView;
class Text;

// The enabled widgets of one object, by what they do.
struct Widgets {
    static Widgets Of(const Object& object);

    Canvas* canvas = nullptr;
    Rect* rect = nullptr;
    Layout* layout = nullptr;
    Group* group = nullptr;
    Mask* mask = nullptr;
    Control* control = nullptr;
    BackHandler* back = nullptr;
    Box* box = nullptr;
    Image* image = nullptr;
    SceneView* view = nullptr;
    Text* text = nullptr;
};

// Widgets are plain fields. Nothing is laid out until a screen is drawn, touched or measured.
class Widget : public Component {
private:
    friend struct Widgets;
    virtual void Join(Widgets& widgets) = 0;
};

}  // namespace platform::ui
