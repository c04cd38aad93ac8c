/*
 * Tells which characters take outfit parts, and brings ids to upper case.
 */
#include "game/data/records/item_ids.h"

namespace game::data {

bool IsCustomizable(Character character) {
    using enum Character;
    // A character missing from this list counts as customizable.
    constexpr std::array kInOnePiece{CHARACTER_NEWBANANA, CHARACTER_BOY,    CHARACTER_GIRL,    CHARACTER_BEE,
                                     CHARACTER_CROCODILE, CHARACTER_FLOWER, CHARACTER_SAUSAGE, CHARACTER_SHARK};
    return std::ranges::find(kInOnePiece, character) == kInOnePiece.end();
}

std::string UpperCaseId(std::string id) {
    for (char& letter : id) {
        // Touches ASCII letters only, so the locale has no influence.
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    return id;
}

}  // namespace game::data
