/*
 * Carries the arena's moving parts on the local device. A belt passes its trigger contacts on to
 * the character riding it, and PushOf turns a belt's direction into a unit push for callers
 * elsewhere. The lever runs as a routine that tilts the handle over several frames and only then
 * reverses the belts and informs the game controller. The lift keeps its own small timer between
 * two heights.
 */
#include "game/modes/bomb/pass_the_bomb/arena.h"

#include "game/core/match/game.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_player_controller.h"
#include "game/modes/shared/controls.h"

namespace game::modes::pass_the_bomb {
namespace {

// The belts' stripes run this fast, one way or the other.
constexpr float kStripeSpeed = 3;

// The tag is tested first, so props cost no component search. The search climbs to the parents
// because the collider may sit on a child of the character.
Ref<DiBombPlayerController> Rider(Collider& other) {
    if (!other.HasTag(GameTags::PLAYER_TAG) && !other.HasTag(GameTags::BOT_TAG)) return nullptr;
    return other.GetComponentInParent<DiBombPlayerController>();
}

}  // namespace

Vec3 PushOf(SliderDirection direction) {
    switch (direction) {
        case SliderDirection::NONE:
            return Vec3(0);
        case SliderDirection::Left:
            return {0, 0, -1};
        case SliderDirection::Up:
            return {-1, 0, 0};
        case SliderDirection::Down:
            return {1, 0, 0};
        case SliderDirection::Right:
            return {0, 0, 1};
    }
    // Direction() casts a plain int, so a value outside the enum can reach this point.
    throw std::out_of_range(fmt::format("no belt runs {}", static_cast<int>(direction)));
}

void GameDiBombSliderController::Reverse() {
    if (direction < 1 || direction > 4) throw std::out_of_range(fmt::format("direction {}", direction));
    // The enum's values are laid out for this: 1 and 4 swap, as do 2 and 3, so Up (2) becomes Down
    // (3). Renumbering the enum breaks it.
    direction = 5 - direction;
}

Vec3 GameDiBombSliderController::GetDestination() const {
    switch (Direction()) {
        case SliderDirection::Down:
        case SliderDirection::Right:
            return leftDestination->Position();
        case SliderDirection::Left:
        case SliderDirection::Up:
            return rightDestination->Position();
        default:
            return Vec3(0);
    }
}

void GameDiBombSliderController::OnTriggerEnter(Collider& other) {
    if (const auto rider = Rider(other)) rider->PlayerEnterSlider(*this);
}

void GameDiBombSliderController::OnTriggerStay(Collider& other) {
    if (const auto rider = Rider(other)) rider->PlayerInSlider();
}

void GameDiBombSliderController::OnTriggerExit(Collider& other) {
    if (const auto rider = Rider(other)) rider->PlayerOffSlider();
}

void DiBombLevelController::OnStart() {
    // Matches _isRight starting as true; IEToggleLevel uses the same sign for the right side.
    sliderRenderer->SetFloat(SlideSpeedString, -kStripeSpeed);
}

void DiBombLevelController::OnUpdate() {
    if (DebugKeyDown(Key::Digit1)) ToggleLevel();
}

void DiBombLevelController::ToggleLevel() {
    Log::Error("{}", Self().name);
    StartRoutine(IEToggleLevel());
}

Routine DiBombLevelController::IEToggleLevel() {
    if (_isTransforming) co_return;
    _isTransforming = true;
    const Vec3 target = _isRight ? _levelLeftPosition : _levelRightPosition;
    const Vec3 start = _isRight ? _levelRightPosition : _levelLeftPosition;
    // Flipped before the tilt, so IsRight() already names the new side while the belts still run
    // the old way.
    _isRight = !_isRight;
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The clamp makes the last frame land exactly on the target: with time 0.5 and 0.52
        // elapsed, the share is 1.
        const float share = std::clamp(elapsed / time, 0.f, 1.f);
        level->SetLocalRotation(Euler(start + (target - start) * share));
    } while (elapsed < time);

    rightPosHolder->SetActive(_isRight);
    leftPosHolder->SetActive(!_isRight);
    sliderRenderer->SetFloat(SlideSpeedString, _isRight ? -kStripeSpeed : kStripeSpeed);
    for (const auto& slider : listSliders) slider->Reverse();
    _isTransforming = false;
    if (const auto game = GlobalGameManager::GetGameController<DiBombGameController>()) game->ToggleLevel();
}

void DiBombLifterMove::OnUpdate() {
    if (isStay) {
        counter += Time::Delta();
        if (counter > delayTime) isStay = false;
        return;
    }
    const float step = distance * Time::Delta() / time;
    Vec3 at = Self().LocalPosition();
    at.y += _isUp ? step : -step;
    Self().SetLocalPosition(at);
    // Only the end ahead is tested. A lift that overshoots the top to 0.006 pauses there and then
    // sinks without turning again at once.
    const bool turns = _isUp ? at.y > topSpot : at.y < minSpot;
    if (!turns) return;
    _isUp = !_isUp;
    isStay = true;
    counter = 0;
}

}  // namespace game::modes::pass_the_bomb
