#include "game/frontend/account/title_card.h"

#include "game/core/animation/player_animator_controller.h"
#include "game/core/audio/sound_settings.h"
#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"
#include "game/data/data_services.h"

namespace game::frontend {
namespace {

// It waits for the start hooks, so that whatever else the scene holds has subscribed to LoadingEvents by then.
class DataStarter : public Component {
    void OnStart() override { StartDataServices(DataRole::Player); }
};

// Wears the skin that its object is named for, and never stands still for long.
class ShowOff : public Component {
    void OnStart() override {
        Self().Require<CharacterSelector>().ChooseItem(Self().name);
        StartRoutine(IEPerform());
    }

    Routine IEPerform() {
        while (true) {
            co_await Seconds(Random::Range(0.2f, 1.5f));
            co_await Seconds(Self().Require<PlayerAnimatorController>().PlayMainMenuAnimation());
        }
    }
};

}  // namespace

void WireTitleCard(Object& card) {
    for (Object& model : card.Find("Cast").Children()) {
        WireCharacterModel(model);
        model.Add<ShowOff>();
    }
}

Template StartUpScene() {
    return {"account/start_up_scene", [](Object& root) {
                WireTitleCard(root.Find("TitleCard"));
                Object& services = root.AddChild("Services");
                services.Add<InitSetting>();
                services.Add<DataStarter>();
            }};
}

}  // namespace game::frontend
