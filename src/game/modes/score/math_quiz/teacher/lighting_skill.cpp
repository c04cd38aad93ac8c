/*
 * Stretches its lines between the wand and the target on each late update, since either end may
 * move, and removes itself after timeActive.
 */
#include "game/modes/score/math_quiz/teacher/lighting_skill.h"

namespace game::modes::math_quiz {

void LightingSkill::OnCreate() {
    lines = Self().GetComponentsInChildren<Line>(Search::All);
    Self().DestroyAfter(timeActive);
}

void LightingSkill::SetTarget(Object& target) {
    targetObj = target;
    Instantiate(hitEffect, {.position = target.Position()}).DestroyAfter(timeActive);
}

void LightingSkill::OnLateUpdate() {
    // SetTarget must come before the first late update, or the bolt hides.
    if (!targetObj) return Hide();
    for (const auto& line : lines) line->points = {Position(), targetObj->Position()};
}

}  // namespace game::modes::math_quiz
