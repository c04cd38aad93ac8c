// Dresses a character in one skin at a time. Only the skin that is worn exists, and only on a device that is watched.
#pragma once

#include <span>

#include "game/prelude.h"

namespace game::core {

// The skin that a character wears. Its shapes are built when it is first shown, and hang from the rig's bones.
class CharacterId : public Component {
public:
    std::string id;  // three digits, or the name of a look

    // Removes the skin at once.
    void TakeOff();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Object>> parts;
};

// On the character's model. With no choice made by its first frame, it wears "000".
class CharacterSelector : public Component {
public:
    static constexpr std::string_view kSkinFolder = "characters/skins/";

    Ref<CharacterId> currentCharacter;

    // "7" and "007" are the same skin. Anything that is no skin is logged and shows "100".
    void ChooseItem(std::string_view skinId);
    // Wears the prefab of that name in kSkinFolder, which need not be a skin that players can own.
    void Wear(const std::string& look);

protected:
    void OnStart() override;

private:
    bool TryWear(int skinId);
    void Undress();

    bool chosen = false;
};

// The bots' skins.
struct CostumeRandomer {
    static constexpr std::array ids{"000", "001", "002", "003", "004", "005", "006", "007", "008", "009", "010",
                                    "011", "012", "013", "014", "015", "100", "101", "102", "103", "104", "105",
                                    "106", "107", "108", "200", "201", "202", "203", "204", "205"};

    static std::string GetRandomCostumeId() { return Random::Pick(ids); }
    // One that nobody in `worn` wears, or any when all are taken.
    static std::string GetRandomCostumeId(std::span<const std::string> worn);
    // "7" and "007" are one skin.
    static bool IsWorn(std::span<const std::string> worn, std::string_view skinId);
};

}  // namespace game::core
