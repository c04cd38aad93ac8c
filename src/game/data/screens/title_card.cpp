#include "game/data/screens/title_card.h"

#include "game/data/data_services.h"
#include "game/frontend/sound/sound_settings.h"

namespace game::data {
namespace {

// It waits for the start hooks, so that whatever else the scene holds has subscribed to LoadingEvents by then.
class DataStarter : public Component {
    void OnStart() override { StartDataServices(DataRole::Player); }
};

}  // namespace

void WireTitleCard(Object& card) {
}

Template StartUpScene() {
    return {"account/start_up_scene", [](Object& root) {
                WireTitleCard(root.Find("TitleCard"));
                Object& services = root.AddChild("Services");
                services.Add<InitSetting>();
                services.Add<DataStarter>();
            }};
}

}  // namespace game::data
