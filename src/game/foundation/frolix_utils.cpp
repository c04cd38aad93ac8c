#include "game/foundation/frolix_utils.h"

#include <regex>

namespace game::foundation {

void FrolixUtils::HideAllGameObjectWithTag(std::string_view tag) {
    for (const Ref<Object>& object : FindWithTag(tag) | std::views::reverse) object->Destroy();
}

std::string FrolixUtils::GetIp(const std::string& text) {
    static const std::regex address(R"(\d{1,3}.\d{1,3}.\d{1,3}.\d{1,3})");
    std::smatch match;
    return std::regex_search(text, match, address) ? match.str() : "";
}

}  // namespace game::foundation
