#include "game/core/costume/character_model.h"

#include "game/core/animation/special_animations.h"
#include "game/core/costume/character_selector.h"

namespace game::core {

void WireCharacterModel(Object& model) {
    // Set here too, so that it answers before the model is first shown.
    model.Add<PlayerAnimatorController>().animator = model.Require<Animator>();
    model.Add<CharacterSelector>();

    model.Add<BumbleBeeAnimSpecialAnimEvent>().list = {model.Find("Swarm")};
    auto& robot = model.Add<RoboRedSpecialAnimEvent>();
    robot.smoke = model.Find("Exhaust");
    robot.list = {model.FindBelow("Jets"), robot.smoke};
}

}  // namespace game::core
