// The one rig that every player, bot and menu shows. See docs/characters.md.
#pragma once

#include "game/prelude.h"

namespace game::core {

// Gives an object of the prefab "characters/character" its PlayerAnimatorController, its CharacterSelector and the
// receivers of the special animations. Call it from the wiring of a template whose prefab holds a character.
void WireCharacterModel(Object& model);

// A character on its own.
inline Template CharacterModel() {
    return {"characters/character", WireCharacterModel};
}

}  // namespace game::core
