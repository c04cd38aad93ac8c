#include "game/data/names/name_service_controller.h"

#include <sstream>

#include "game/core/foundation/unicode.h"

namespace game::data {

NameServiceController::NameServiceController() {
    std::istringstream lines(Assets::Instance().Read("text/names.txt"));
    for (std::string line; std::getline(lines >> std::ws, line);) listName.push_back(Trim(line));
}

}  // namespace game::data
