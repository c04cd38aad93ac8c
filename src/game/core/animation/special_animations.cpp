/*
 * Ties special skins to their menu states through one table, and shows or hides the props that go
 * with two of them. PlaySpecialAnim starts the state of its type when it is enabled, provided the
 * character has already played a menu animation. The two event components listen to their
 * animator's events and switch their lists of objects. Disabling PlaySpecialAnim hides those props
 * as well, in case the clip never reaches its end event.
 */
#include "game/core/animation/special_animations.h"

#include <algorithm>

namespace game::core {
namespace {

using TypeSpecial = PlaySpecialAnim::TypeSpecial;

// The defaults describe a plain skin: type Normal and an empty state.
struct Special {
    int skinId = 0;
    TypeSpecial type = TypeSpecial::Normal;
    std::string_view state;
};

// Searched by each of its columns, so no value may occur twice in one. Skin 301, for example,
// gives Wolf and "Character_WolfAni", and skin 203 has no row and counts as plain.
constexpr Special kSpecials[] = {
    {201, TypeSpecial::RedLatcote, AnimationName::CaSauDo},
    {202, TypeSpecial::Vampire, AnimationName::Vampire},
    {204, TypeSpecial::BumbleBee, AnimationName::BumbleBee},
    {205, TypeSpecial::RoboRed, AnimationName::RoboRed},
    {300, TypeSpecial::MegaGreen, AnimationName::MegaGreen},
    {301, TypeSpecial::Wolf, AnimationName::MenuSpecialWolf},
    {400, TypeSpecial::Pharaoh, AnimationName::MenuSpecialPharaoh},
};

// The row with that value, or that of a plain skin.
template <class T>
Special FindSpecial(T Special::* column, std::type_identity_t<T> value) {
    // Only the column decides T, so a std::string can be passed for the state and converts to a
    // view.
    const auto* found = std::ranges::find(kSpecials, value, column);
    return found == std::end(kSpecials) ? Special{} : *found;
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

TypeSpecial PlaySpecialAnim::TypeOfSkin(int skinId) {
    return FindSpecial(&Special::skinId, skinId).type;
}

std::string_view PlaySpecialAnim::StateOfSkin(int skinId) {
    return FindSpecial(&Special::skinId, skinId).state;
}

void PlaySpecialAnim::Play() const {
    const std::string_view state = FindSpecial(&Special::type, _typeSpecial).state;
    if (state.empty()) return PlayNomalAnim();
    _playerAnimatorController->PlaySpecial(state);
}

void PlaySpecialAnim::PlayNomalAnim() const {
    // Replaces a special state left by another skin with an everyday one. If an everyday animation
    // was the last, or none was, no row matches and nothing is started.
    if (FindSpecial(&Special::state, _playerAnimatorController->GetCurrenAnim()).type != TypeSpecial::Normal) {
        _playerAnimatorController->PlayMainMenuAnimation();
    }
}

void PlaySpecialAnim::OnEnable() {
    // Before the first menu animation the name is empty, and the character is left as it is.
    if (!_playerAnimatorController->GetCurrenAnim().empty()) Play();
}

void PlaySpecialAnim::OnDisable() {
    if (_typeSpecial == TypeSpecial::RoboRed) {
        // The props belong to a component on this object or above it, and may be missing.
        if (const auto props = GetComponentInParent<RoboRedSpecialAnimEvent>()) props->OnRoboEndAnim();
    } else if (_typeSpecial == TypeSpecial::BumbleBee) {
        if (const auto props = GetComponentInParent<BumbleBeeAnimSpecialAnimEvent>()) props->OnEndAnim();
    }
}

void BumbleBeeAnimSpecialAnimEvent::OnCreate() {
    auto& animator = Self().Require<Animator>();
    // Events are matched by name, so these texts must equal those in the clip.
    animator.OnEvent("OnStartAnim").Subscribe(this, &BumbleBeeAnimSpecialAnimEvent::OnStartAnim);
    animator.OnEvent("OnEndAnim").Subscribe(this, &BumbleBeeAnimSpecialAnimEvent::OnEndAnim);
}

void BumbleBeeAnimSpecialAnimEvent::OnStartAnim() {
    SetAllActive(list, true);
}

void BumbleBeeAnimSpecialAnimEvent::OnEndAnim() {
    SetAllActive(list, false);
}

void RoboRedSpecialAnimEvent::OnCreate() {
    auto& animator = Self().Require<Animator>();
    animator.OnEvent("OnRoboStartAnim").Subscribe(this, &RoboRedSpecialAnimEvent::OnRoboStartAnim);
    animator.OnEvent("OnRoboStopSmokeAnim").Subscribe(this, &RoboRedSpecialAnimEvent::OnRoboStopSmokeAnim);
    animator.OnEvent("OnRoboEndAnim").Subscribe(this, &RoboRedSpecialAnimEvent::OnRoboEndAnim);
}

void RoboRedSpecialAnimEvent::OnRoboStartAnim() {
    SetAllActive(list, true);
}

void RoboRedSpecialAnimEvent::OnRoboEndAnim() {
    SetAllActive(list, false);
}

}  // namespace game::core
