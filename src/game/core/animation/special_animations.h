// The animations that only some skins have, and the props that two of them bring out.
#pragma once

#include "game/core/animation/player_animator_controller.h"

namespace game::core {

// What any character does when it is tapped.
inline constexpr std::array kEverydayAnimations{AnimationName::MAINMENU_LAC_LU, AnimationName::MAINMENU_HON_GIO,
                                                AnimationName::MAINMENU_SELFIE, AnimationName::MAINMENU_VAY_TAY,
                                                AnimationName::MAINMENU_XOAY_NGUOI};

// On a skin: when it is put on a model that has shown a menu animation, it plays the skin's own.
class PlaySpecialAnim : public Component {
public:
    enum class TypeSpecial { Wolf, Pharaoh, MegaGreen, RedLatcote, Vampire, Normal, BumbleBee, Pumpkin, RoboRed };

    static TypeSpecial TypeOfSkin(int skinId);
    // The state's name; empty for a skin that has none.
    static std::string_view StateOfSkin(int skinId);

    Ref<PlayerAnimatorController> _playerAnimatorController;
    TypeSpecial _typeSpecial = TypeSpecial::Normal;

    TypeSpecial CurrentTypeAnim() const { return _typeSpecial; }
    // The skin's special state, or else PlayNomalAnim.
    void Play() const;
    // Replaces the special state of the skin before with a menu animation.
    void PlayNomalAnim() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BumbleBeeAnimSpecialAnimEvent : public Component {
public:
    std::vector<Ref<Object>> list;

    void OnStartAnim();
    void OnEndAnim();

protected:
    void OnCreate() override;
};

class RoboRedSpecialAnimEvent : public Component {
public:
    std::vector<Ref<Object>> list;
    Ref<Object> smoke;

    void OnRoboStartAnim();
    void OnRoboStopSmokeAnim() { smoke->Hide(); }
    void OnRoboEndAnim();

protected:
    void OnCreate() override;
};

}  // namespace game::core
