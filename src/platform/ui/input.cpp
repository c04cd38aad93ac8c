/*
 * Touches, keys, wheel turns and typed text arrive by calls that append a closure to `pending`, so
 * nothing happens until `OnPhase` reaches the Input phase. There the previous frame's marks are
 * cleared and touches aged, then the queue is replayed in order. A closure that answers false
 * stays at the front and holds back all behind it until the next frame. Presses are matched
 * against a fresh `PlaceScreen`, and the control found is held by a grip, kept per finger or per
 * key. Steering is worked out last, from the keys as the replay left them.
 */
#include "platform/ui/input.h"

#include "platform/engine/runtime.h"
#include "platform/engine/template.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stick.h"
#include "platform/ui/text_input.h"

namespace platform::ui {
namespace {

constexpr int kSteeringFinger = -1;
constexpr float kWheelNotch = 180;

// True means that the handler ran and the search must stop. A handler without a `when` is taken as
// willing.
bool OfferBack(const BackHandler& handler) {
    if (!handler.IsRunning() || (handler.when && !handler.when())) return false;
    handler.onBack();
    return true;
}

void OfferBackOffScreen() {
    // Handlers beneath a canvas are passed over here, because `RouteKey` asks those that are
    // placed on the screen.
    for (const Ref<BackHandler>& handler : FindComponents<BackHandler>() | std::views::reverse) {
        if (!handler->GetComponentInParent<Canvas>() && OfferBack(*handler)) return;
    }
}

}  // namespace

Vec2 Touch::Pixel() const {
    return position * Canvas::PixelsPerUnit();
}

Input& Input::Instance() {
    return Service<Input>();
}

bool Input::PointerOverControl() const {
    if (touches.empty()) return false;
    const Touch& touch = touches.front();
    // The steering touch keeps a zero position, so it is answered before any hit test could use
    // that.
    return touch.finger == kSteeringFinger || HitTest(PlaceScreen(), touch.position) != Placed::kNone;
}

void Input::PressFinger(int finger, Vec2 position) {
    pending.push_back([=, this] {
        // A finger that ended in this frame has to wait until `AgeTouches` drops its old touch. If
        // it is still down, the second press is discarded.
        if (const Touch* touch = FindTouch(finger)) return touch->phase != TouchPhase::Ended;
        BeginTouch(finger, position);
        return true;
    });
}

void Input::MoveFinger(int finger, Vec2 position) {
    pending.push_back([=, this] {
        if (Touch* touch = FindTouch(finger)) MoveTouch(*touch, position);
        return true;
    });
}

void Input::LiftFinger(int finger, Vec2 position) {
    pending.push_back([=, this] {
        Touch* touch = FindTouch(finger);
        if (!touch) return true;
        // Waiting here lets the game see Began for one frame; the next `AgeTouches` makes it
        // Stationary and the lift goes through.
        if (touch->phase == TouchPhase::Began) return false;
        // The last move comes before Ended, since `MoveTouch` ignores a touch that has ended.
        MoveTouch(*touch, position);
        touch->phase = TouchPhase::Ended;
        fingerGrips[finger].Release(position);
        fingerGrips.erase(finger);
        return true;
    });
}

void Input::TurnWheel(Vec2 position, float notches) {
    pending.push_back([=] {
        const Control* control = ControlAt(PlaceScreen(), position);
        const Ref<ScrollView> list = control ? control->GetComponentInParent<ScrollView>() : nullptr;
        // Turning by 2 notches lowers the offset by 360. Without a list under the pointer the turn
        // is used up with no effect.
        if (list) list->SetOffset(list->Offset() - notches * kWheelNotch);
        return true;
    });
}

void Input::PressKey(Key key) {
    pending.push_back([=, this] {
        HandleKey(key);
        return true;
    });
}

void Input::ReleaseKey(Key key) {
    pending.push_back([=, this] {
        // `keysDown` is cleared at the start of the next frame, so a tapped key counts as held for
        // one whole frame.
        if (keysDown.contains(key)) return false;
        if (key == Key::Control) controlHeld = false;
        keysHeld.erase(key);
        if (auto grip = keyGrips.extract(key)) grip.mapped().Release();
        return true;
    });
}

void Input::TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void Input::Type(std::string text) {
    pending.push_back([this, text = std::move(text)] {
        if (focus) focus->Insert(text);
        return true;
    });
}

void Input::Steer(Vec2 direction) {
    steered = direction;
}

void Input::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    keysDown.clear();
    actionsDown.clear();
    AgeTouches();
    for (auto& [finger, grip] : fingerGrips) grip.Check();
    for (auto& [key, grip] : keyGrips) grip.Check();

    while (!pending.empty()) {
        bool happened = true;
        // `happened` starts out true so that an entry which fails before answering is dropped and
        // not retried. An entry may queue more while it runs, as `push_back` on a deque keeps
        // references to its elements valid.
        Guard("input", [&] { happened = pending.front()(); });
        if (!happened) break;
        pending.pop_front();
    }
    UpdateSteering();
}

void Input::AgeTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
}

Touch* Input::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

void Input::BeginTouch(int finger, Vec2 position) {
    // Both tests below use one layout, made before the blur or the grip can change the tree.
    const Placements placements = PlaceScreen();
    const Ref<Control> control = ControlAt(placements, position);
    touches.push_back({finger, TouchPhase::Began, position, Vec2(0), HitTest(placements, position) != Placed::kNone});
    // Pressing anything but the focused input ends its typing before the new control takes the
    // touch.
    if (focus && focus.Get() != control.Get()) focus->Blur();
    fingerGrips[finger].Take(control, position);
}

void Input::MoveTouch(Touch& touch, Vec2 position) {
    if (touch.phase == TouchPhase::Ended || position == touch.position) return;
    // A touch that moves in its first frame stays Began, so its start is not lost.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
    // Several moves in one frame add up: from 10 to 14 and on to 20 gives a delta of 10.
    touch.delta += position - touch.position;
    touch.position = position;
    fingerGrips[touch.finger].Drag(position);
}

void Input::HandleKey(Key key) {
    if (key == Key::Control) controlHeld = true;
    // While an input has focus, keys go to it, repeats included, and are not recorded as down or
    // held.
    if (focus) return focus->Edit(key, controlHeld);
    // A repeat from a key still held fails the insert and ends here.
    if (key == Key::None || !keysHeld.insert(key).second) return;
    keysDown.insert(key);
    if (!RouteKey(key) && key == Key::Escape) OfferBackOffScreen();
}

// The topmost control with the key takes it even when it is covered or locked, so nothing under it answers instead.
bool Input::RouteKey(Key key) {
    const Placements placements = PlaceScreen();
    for (const Placed& placed : placements | std::views::reverse) {
        if (key == Key::Escape && placed.widgets.back && OfferBack(*placed.widgets.back)) return true;
        Control* control = placed.widgets.control;
        if (!control || control->key != key) continue;
        if (ControlAt(placements, placed.Center()) == control) keyGrips[key].Take(control, placed.Center());
        return true;
    }
    return false;
}

// Steering stands in for the first thumb, so that a click on a button is never taken for letting go of the stick.
void Input::UpdateSteering() {
    // Two keys for one direction count once, and opposite directions cancel out.
    const auto held = [this](Key arrow, Key letter) { return static_cast<int>(KeyHeld(arrow) || KeyHeld(letter)); };
    steering = steered + Vec2(held(Key::Right, Key::D) - held(Key::Left, Key::A),
                              held(Key::Up, Key::W) - held(Key::Down, Key::S));
    // Right with Up gives (1, 1), which is shortened to about (0.71, 0.71). A gentler `Steer` such
    // as (0.3, 0) keeps its length.
    if (glm::length(steering) > 1) steering = Normalize(steering);

    const bool steers = steering != Vec2(0) &&
                        std::ranges::any_of(sticks, [](const Ref<Stick>& stick) { return stick && stick->steered; });
    Touch* touch = FindTouch(kSteeringFinger);
    // It goes in front because `FirstTouchIs` and `PointerOverControl` look at the first touch.
    if (steers && !touch) touches.insert(touches.begin(), {.finger = kSteeringFinger, .overUi = true});
    if (!steers && touch) touch->phase = TouchPhase::Ended;
}

}  // namespace platform::ui
