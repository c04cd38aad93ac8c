/*
 * Runs a popup's entrance and exit as routines on the popup component itself, with `animate`
 * choosing between sliding, scaling and fading. Showing starts the entrance and, for AUTO_CLOSE, a
 * timer that ends in the same BeginHiding that Close uses. The background's fade and the window's
 * movement keep a handle each, so a new one can stop the one before it.
 */
#include "game/kit/popup_ui.h"

#include "platform/engine/tween.h"

namespace game::kit {
namespace {

constexpr float kSettleSeconds = 1;

void PlaceAtHeight(Object& object, float y) {
    object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
}

}  // namespace

void PopupMotion::BeginShowing(Component& popup) {
    popup.StartRoutine(ShowAnimation(popup));
    if (animate == PopUpAnimate::AUTO_CLOSE) popup.StartRoutine(AutoClose(popup));
}

void PopupMotion::BeginHiding(Component& popup) {
    // A second Close, or the timer running out during the exit, finds `hiding` running and changes
    // nothing.
    if (popup.Self().IsActive() && !hiding.IsRunning()) hiding = popup.StartRoutine(HideAnimation(popup));
}

Routine PopupMotion::ShowAnimation(Component& popup) {
    move.Stop();
    if (window) window->Show();
    switch (animate) {
        case PopUpAnimate::SLIDEDOWN:
        case PopUpAnimate::AUTO_CLOSE:
            if (window && backGround) backGround->alpha = 0;
            FadeBackGround(popup, 1);
            Slide(popup, _moveY, 0, Ease::OutExpo);
            break;
        case PopUpAnimate::SCALE:
            FadeBackGround(popup, 1);
            move = TweenScale(popup.Self(), Vec3(1), {.seconds = animateTime});
            break;
        case PopUpAnimate::FADE_SLIDE:
            // It left by sliding out the last time.
            PlaceAtHeight(Slider(popup), 0);
            [[fallthrough]];
        case PopUpAnimate::FADEIN:
            FadeBackGround(popup, 1);
            co_await Seconds(animateTime);
    }
    // Slides and scalings are not awaited above, so with the default 0.3 `onDone` comes 1 second
    // after they start, but 1.3 seconds after a fade starts.
    co_await Seconds(kSettleSeconds);
    if (onDone) onDone();
}

Routine PopupMotion::HideAnimation(Component& popup) {
    // FADE_SLIDE counts as sliding here: it fades in but slides out.
    const bool slides = animate != PopUpAnimate::FADEIN && animate != PopUpAnimate::SCALE;
    if (slides) {
        Slide(popup, Slider(popup).LocalPosition().y, _moveY, Ease::InExpo);
    } else if (window) {
        window->Hide();
    }
    if (window || !slides) FadeBackGround(popup, 0);
    co_await Seconds(animateTime);
    destroyOnClose ? popup.Self().Destroy() : popup.Hide();
}

Routine PopupMotion::AutoClose(Component& popup) {
    co_await Seconds(autoCloseTime);
    BeginHiding(popup);
}

void PopupMotion::FadeBackGround(Component& popup, float alpha) {
    if (!backGround) return;
    fade.Stop();
    // Starting from the present alpha lets an exit that interrupts the entrance go on without a
    // jump.
    fade = Tween(popup, backGround->alpha, alpha, [this](float now) { backGround->alpha = now; },
                 {.seconds = animateTime, .ease = Ease::Linear});
}

void PopupMotion::Slide(Component& popup, float fromY, float toY, Ease ease) {
    const auto place = [slider = Ref<Object>(Slider(popup))](float y) { PlaceAtHeight(*slider, y); };
    place(fromY);
    move.Stop();
    move = Tween(popup, fromY, toY, place, {.seconds = animateTime, .ease = ease});
}

}  // namespace game::kit
