/*
 * Takes any active object with a Body/Hips/Torso path for a rig, wires it and hands out the
 * costume ids in turn, starting over after the last.
 */
#include "cast.h"

#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"

namespace gallery {

using namespace game;

void DressCharacters(Object& root) {
    // Collected first, so that no rig is changed while the tree is being visited.
    std::vector<Object*> rigs;
    root.Visit(Search::Active, [&](Object& object) {
        if (object.TryFind("Body/Hips/Torso")) rigs.push_back(&object);
    });
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        WireCharacterModel(*rigs[i]);
        rigs[i]->Require<CharacterSelector>().ChooseItem(CostumeRandomer::ids[i % CostumeRandomer::ids.size()]);
    }
}

}  // namespace gallery
