// A front for an animated picture on a screen: widgets that an Animator moves.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"

namespace game::core {

class SpineAnimationController : public Component {
public:
    Ref<Animator> skeletonGraphic;
    Ref<Object> skins;  // has a child for each look

    void ChangeSkin(std::string_view skin) const;
    // Starts it from its beginning. With `loop`, a clip that has an end goes round as well.
    void ChangeAnimation(std::string_view animation, bool loop);

private:
    void OnUpdate() override;

    std::string looping;
};
BOOST_DESCRIBE_STRUCT(SpineAnimationController, (), (skeletonGraphic, skins))

}  // namespace game::core
