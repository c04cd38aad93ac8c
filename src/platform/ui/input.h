// The device's touches and keys: fed in at any time, handed to the widgets and shown to the game in the next frame.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/system.h"
#include "platform/ui/grip.h"

namespace platform::ui {

class Stick;
class TextInput;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  // canvas units from the window's bottom left
    Vec2 delta{0};
    bool overUi = false;  // it began on a control or a box

    // The position as a camera's ScreenRay takes it.
    Vec2 Pixel() const;
};

class Input : public System {
public:
    static Input& Instance();

    // The oldest first. The mouse is a touch, and so is the keyboard while it works a stick.
    std::span<const Touch> Touches() const { return touches; }
    bool FirstTouchIs(TouchPhase phase) const { return !touches.empty() && touches.front().phase == phase; }
    // The first touch is over a control or a box of a screen now, so it is not one on the world. The keyboard's stick
    // is.
    bool PointerOverControl() const;

    // No key counts while text is being typed. For Escape, use a BackHandler.
    bool KeyDown(Key key) const { return keysDown.contains(key); }
    bool KeyHeld(Key key) const { return keysHeld.contains(key); }
    // The button with this action was pressed in this frame.
    bool ButtonDown(std::string_view action) const { return actionsDown.contains(action); }
    // What the arrows, WASD and Steer ask of a stick.
    Vec2 Steering() const { return steering; }
    bool IsTyping() const { return static_cast<bool>(focus); }

    // A button that is not silent was clicked, for whoever plays the sound.
    Event<> onClickSound;

    // What a device or a test feeds in. A finger or key that goes down and up at once does so over two frames.
    void PressFinger(int finger, Vec2 position);
    void MoveFinger(int finger, Vec2 position);
    void LiftFinger(int finger, Vec2 position);
    void TurnWheel(Vec2 position, float notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TapKey(Key key);
    void Type(std::string text);
    // Holds the stick this way until told otherwise.
    void Steer(Vec2 direction);

    void OnPhase(Phase phase) override;

private:
    friend class Button;
    friend class Stick;
    friend class TextInput;

    // Answers false when it has to wait for the next frame.
    using Happening = std::function<bool()>;

    void AgeTouches();
    Touch* FindTouch(int finger);
    void BeginTouch(int finger, Vec2 position);
    void MoveTouch(Touch& touch, Vec2 position);
    void HandleKey(Key key);
    bool RouteKey(Key key);
    void UpdateSteering();

    std::deque<Happening> pending;
    std::vector<Touch> touches;
    std::map<int, Grip> fingerGrips;
    std::map<Key, Grip> keyGrips;
    std::set<Key> keysDown;
    std::set<Key> keysHeld;
    std::set<std::string, std::less<>> actionsDown;
    bool controlHeld = false;
    Vec2 steered{0};
    Vec2 steering{0};
    std::vector<Ref<Stick>> sticks;
    Ref<TextInput> focus;
};

}  // namespace platform::ui
