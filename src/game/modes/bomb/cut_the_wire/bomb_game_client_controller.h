// What is seen of cut the wire: the stand or the close-up, and in the end the explosion. A headless server runs it too,
// to know when a cut is over.
#pragma once

#include "game/modes/bomb/cut_the_wire/bomb_game_ui_controller.h"
#include "game/modes/bomb/cut_the_wire/wire_sets.h"

namespace game::modes::cut_the_wire {

class BombGameClientController : public Component {
public:
    Ref<BombGameUIController> bombGameUIController;
    Ref<SlothStandBombController> slothStandBombController;
    Ref<CutBombController> cutBombController;  // on the close-up, which has its own camera
    Ref<Object> slothStand;                    // the bomb and the professor
    Ref<Object> bombExplosionFX;

    // True shows the close-up.
    void SwitchSloth(bool slothState) const;
    void DetonateTheBomb();

private:
    bool hasExploded = false;
};

}  // namespace game::modes::cut_the_wire
