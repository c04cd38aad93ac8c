// A skin's picture for cards and lists, taken once from the real model.
#pragma once

#include "game/prelude.h"

namespace game::core {

// It fills the rectangle of its object, which should be about square. The model exists only while that is shown, and
// only where something is drawn.
class SkinPortrait : public Component {
public:
    void ShowSkin(std::string newSkinId);
    const std::string& SkinId() const { return skinId; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string skinId;
    Ref<Object> booth;
};

}  // namespace game::core
