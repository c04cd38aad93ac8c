/*
 * Lower-cases a name and searches it for the blocked words as substrings, so a word inside a
 * longer one counts too.
 */
#include "game/data/config/config_input_text.h"

#include "game/foundation/unicode.h"

namespace game::data {

bool ConfigInputText::IsNameInBlackList(std::string_view name) const {
    const std::string folded = ToLower(name);
    return std::ranges::any_of(textBlackList, [&](const std::string& word) {
        // An empty word is found in any text, so one empty entry in the list would otherwise block
        // every name.
        return !word.empty() && folded.find(word) != std::string::npos;
    });
}

}  // namespace game::data
