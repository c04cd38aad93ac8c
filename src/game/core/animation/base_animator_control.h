// The base of the fronts through which the game works an animator.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"

namespace game::core {

class BaseAnimatorControl : public Component {
public:
    Ref<Animator> animator;  // on the same object

    void SetRuntimeAnimatorController(ClipSetRef clips) const { animator->SetClips(std::move(clips)); }
    // Replaces the waiting triggers. Answers with the length of the clip of the same name, or 0.
    float SetTrigger(std::string_view name) const;
    void ClearAllTrigger() const { animator->ClearTriggers(); }
    // Null when there is none.
    const Clip* FindAnimation(std::string_view name) const;
    void SetBool(std::string_view name, bool value) const { animator->SetBool(name, value); }

protected:
    void OnCreate() override { animator = GetComponent<Animator>(); }
};

}  // namespace game::core
