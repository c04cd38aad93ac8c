#include "app/catalogue.h"

#include "game/core/decor/components.h"
#include "game/data/screens/login_screen.h"
#include "game/data/screens/title_card.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/net/net.h"
#include "platform/physics/collider.h"
#include "platform/ui/components.h"

namespace app {

using namespace platform;

std::shared_ptr<Catalogue> MakeCatalogue() {
    auto catalogue = std::make_shared<Catalogue>();
    engine::RegisterComponents(catalogue->components);
    physics::RegisterComponents(catalogue->components);
    navigation::RegisterComponents(catalogue->components);
    net::RegisterComponents(catalogue->components);
    ui::RegisterComponents(catalogue->components);
    game::core::RegisterDecor(catalogue->components);
    catalogue->scenes = {
        {"1_Init", game::StartUpScene()},
        {"2_Login", game::LoginScreen::Scene()},
    };
    return catalogue;
}

}  // namespace app
