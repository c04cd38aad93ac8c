/*
 * Turns a tap near the middle of a widget into one menu animation, with an effect for some of
 * them. The picker chooses a state, the animator plays it, and a routine then waits for its end
 * and resets the character. While that routine runs the controller is busy and ignores further
 * requests.
 */
#include "game/core/animation/play_animation_on_click_controller.h"

#include "game/core/animation/special_animations.h"
#include "game/core/costume/character_selector.h"
#include "game/core/costume/skin_tables.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/rect.h"

namespace game::core {
namespace {

constexpr std::pair<std::string_view, const char*> kEffects[] = {
    {AnimationName::MAINMENU_SELFIE, "fx/selfie"},
    {AnimationName::MAINMENU_HON_GIO, "fx/kiss"},
};

}  // namespace

// An id that cannot be parsed counts as skin 0, which has no special state.
std::string_view MenuAnimationPicker::SpecialOf(std::string_view skinId) {
    return PlaySpecialAnim::StateOfSkin(ParseSkinId(skinId).value_or(0));
}

std::string_view MenuAnimationPicker::Next(std::string_view skinId) {
    const std::string_view special = SpecialOf(skinId);
    // A special skin gets its own state first, then an everyday one, then its own again. For a
    // plain skin the flag stays false.
    isSpecialAnim = !isSpecialAnim && !special.empty();
    return isSpecialAnim ? special : Random::Pick(kEverydayAnimations);
}

void PlayAnimationOnClickController::OnCreate() {
    animatorController = GetComponentInChildren<PlayerAnimatorController>(Search::All);
}

void PlayAnimationOnClickController::OnUpdate() {
    if (!projectCanvas || !projectCanvas->IsActive()) return;
    const Input& input = Input::Instance();
    if (input.FirstTouchIs(TouchPhase::Began) && IsInTapZone(input.Touches().front().position)) PlayAnimation();
}

bool PlayAnimationOnClickController::IsInTapZone(Vec2 point) const {
    // The offsets scale with the screen: at half the design's size, 250 by 400 becomes 125 by 200
    // on each side of the centre.
    const Vec2 reach = Vec2(xOffset, yOffset) / Screen::kDesignSize * Canvas::ScreenSize();
    const Vec2 away = glm::abs(point - ScreenCenter(*projectCanvas));
    return away.x < reach.x && away.y < reach.y;
}

void PlayAnimationOnClickController::PlayAnimation() {
    if (!IsReady()) return;
    // Looked up at each tap, so a changed skin counts at once.
    const auto skin = GetComponentInChildren<CharacterId>();
    PlayMainMenuAnimation(picker.Next(skin ? skin->id : ""));
}

void PlayAnimationOnClickController::PlayMainMenuAnimation(std::string_view anim) {
    if (!IsReady() || !IsRunning()) return;
    const float length = animatorController->PlayMainMenuAnimation(anim);
    PlayEffectOf(anim);
    cleanUp = StartRoutine(CleanUpAnimation(length));
}

void PlayAnimationOnClickController::PlayEffectOf(std::string_view anim) {
    if (!Runtime::Current().Options().drawn) return;
    for (const auto& [state, effect] : kEffects) {
        if (state == anim)
            Instantiate({effect}, {.parent = animatorController->Self()}).DestroyAfter(kLongestAnimation);
    }
}

Routine PlayAnimationOnClickController::CleanUpAnimation(float length) {
    // A clip of 12 seconds is cut off at 8, and one of 3 ends in its own time.
    co_await Seconds(std::min(length, kLongestAnimation));
    CleanupImmediately();
}

void PlayAnimationOnClickController::CleanupImmediately() {
    if (!animatorController) return;
    cleanUp.Stop();
    // An animation cut short may not reach the event that hides its props, so they are hidden
    // here.
    if (const auto props = animatorController->GetComponent<BumbleBeeAnimSpecialAnimEvent>()) props->OnEndAnim();
    animatorController->ResetAnimator();
}

}  // namespace game::core
