// The scenes in which a developer tries one service or one mechanic by hand. No game flow leads to them: they are
// started by name, from the command line or from the developer menu.
#pragma once

#include "game/prelude.h"
#include "platform/engine/catalogue.h"

namespace game::devtools {

class DictionaryStoreExample;

// Shows the entries of a dictionary example, one label each.
class EntryList : public Component {
public:
    Ref<DictionaryStoreExample> dictionary;

private:
    void OnLateUpdate() override;
};

struct TestScene {
    std::string name;
    Template scene;
    // It hands the player to a room, and so needs the room services that the first scene of the game starts.
    bool joinsRooms = false;
    // It brings a network manager of its own, which only a process's first scene may have: it starts from the
    // command line alone, and the menu leaves it out.
    bool firstSceneOnly = false;
};

// These and those that AddTestScene added.
const std::vector<TestScene>& TestScenes();
// For a scene of a mode, which only the app may know. A name that is listed already is kept as it is.
void AddTestScene(TestScene scene);

// Adds them to the catalogue's scenes.
void RegisterTestScenes(Catalogue& catalogue);

}  // namespace game::devtools
