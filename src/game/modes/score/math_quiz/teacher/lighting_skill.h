// One bolt, from the teacher's wand to a pupil.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/strokes.h"

namespace game::modes::math_quiz {

class LightingSkill : public Component {
public:
    float timeActive = 1;  // seconds
    Template hitEffect;

    void SetTarget(Object& target);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    std::vector<Ref<Line>> lines;  // in world space, for the wand turns
    Ref<Object> targetObj;
};

}  // namespace game::modes::math_quiz
