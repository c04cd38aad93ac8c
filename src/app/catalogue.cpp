#include "app/catalogue.h"

namespace app {

using namespace platform;

std::shared_ptr<Catalogue> MakeCatalogue() {
    auto catalogue = std::make_shared<Catalogue>();
    engine::RegisterComponents(catalogue->components);
    return catalogue;
}

}  // namespace app
