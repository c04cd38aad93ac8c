/*
 * Reads the list of names once, at construction, and then picks from it at random, passing over
 * names already taken.
 */
#include "game/data/names/name_service_controller.h"

#include <sstream>

#include "game/foundation/unicode.h"

namespace game::data {

NameServiceController::NameServiceController() {
    std::istringstream lines(Assets::Instance().Read("text/names.txt"));
    // std::ws skips blank lines and leading spaces before each read, so no empty name enters the
    // list.
    for (std::string line; std::getline(lines >> std::ws, line);) listName.push_back(Trim(line));
}

std::string NameServiceController::GetRandomName(std::span<const std::string> taken) const {
    std::vector<std::string_view> free;
    std::ranges::copy_if(listName, std::back_inserter(free),
                         [&](const std::string& name) { return std::ranges::find(taken, name) == taken.end(); });
    return std::string(free.empty() ? Random::Pick(listName) : Random::Pick(free));
}

}  // namespace game::data
