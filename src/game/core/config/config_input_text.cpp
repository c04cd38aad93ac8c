/*
 * Looks for listed words anywhere inside a name, after lowering the name but not the words.
 */
#include "game/core/config/config_input_text.h"

#include "game/core/foundation/unicode.h"

namespace game::core {

bool ConfigInputText::IsNameInBlackList(std::string_view name) const {
    const std::string folded = ToLower(name);
    return std::ranges::any_of(textBlackList, [&](const std::string& word) {
        // An empty word would be found in every name.
        return !word.empty() && folded.find(word) != std::string::npos;
    });
}

}  // namespace game::core
