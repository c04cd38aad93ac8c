/*
 * ChooseItem turns a text into a number, TryWear checks that its prefab exists, and Wear swaps the
 * old skin for a new child object with a CharacterId. That component later loads the prefab and
 * hangs its parts on the rig's bones. The parts thus live outside the skin's own object, and
 * TakeOff has to gather them again. CostumeRandomer works apart from this, on ids alone.
 */
#include "game/core/costume/character_selector.h"

#include "game/core/animation/special_animations.h"
#include "game/core/costume/skin_tables.h"

namespace game::core {
namespace {

constexpr int kFirstSkin = 0;
constexpr int kFallbackSkin = 100;
// A skin's top objects are named for their bones: "OnHead" goes on "Head".
constexpr std::string_view kPartPrefix = "On";

std::string SkinPrefab(std::string_view id) {
    return fmt::format("{}{}", CharacterSelector::kSkinFolder, id);
}

}  // namespace

void CharacterId::OnCreate() {
    // Where nothing is drawn, the skin is only an id without shapes.
    if (!Runtime::Current().Options().drawn) return;
    Object& model = *Self().Parent();
    Object& skin = Instantiate({SkinPrefab(id)}, {.parent = Self()});
    // SetParent takes the part out of the skin, so child 0 is a new one on each pass and the loop
    // ends when none is left.
    while (skin.ChildCount() > 0) {
        Object& part = skin.Child(0);
        const Ref<Object> bone =
            part.name.starts_with(kPartPrefix) ? model.FindBelow(part.name.substr(kPartPrefix.size())) : nullptr;
        // A part without the prefix ends up here as well, since its bone stays null.
        if (!bone) throw std::runtime_error(fmt::format("{}.json: \"{}\" names no bone", SkinPrefab(id), part.name));
        part.SetParent(bone, Keep::LocalPose);
        parts.emplace_back(part);
    }
    model.Require<Animator>().FindBones();
}

// The parts must return under this object first, or destroying it would leave them on the rig.
void CharacterId::TakeOff() {
    Hide();
    // Out of the model, so that no search finds the old skin before the frame's end destroys it.
    for (const Ref<Object>& part : parts) part->SetParent(Self(), Keep::LocalPose);
    Self().SetParent(nullptr);
    Self().Destroy();
}

void CharacterSelector::OnStart() {
    // Undress sets chosen, so a skin picked before the first frame is not replaced by the default.
    if (!chosen) TryWear(kFirstSkin);
}

void CharacterSelector::ChooseItem(std::string_view skinId) {
    const std::optional<int> number = ParseSkinId(skinId);
    if (!number) Log::Error("exception when choose skin: {:?} is no integer", skinId);
    if (number && TryWear(*number)) return;
    // If the fallback has no prefab either, the character ends up with no skin, and the old one
    // does not stay on.
    if (!TryWear(kFallbackSkin)) Undress();
}

bool CharacterSelector::TryWear(int skinId) {
    // Pads to the form used in file names: 7 becomes "007", and 100 stays "100".
    const std::string id = fmt::format("{:03}", skinId);
    if (!Assets::Instance().Exists(SkinPrefab(id) + ".json")) {
        Log::Error("Not found character : {}", id);
        return false;
    }
    Wear(id);
    return true;
}

void CharacterSelector::Wear(const std::string& look) {
    if (currentCharacter && currentCharacter->id == look) return;
    Undress();
    const auto wire = [&](Object& skin) {
        skin.name = "Skin";
        currentCharacter = skin.Add<CharacterId>();
        // OnCreate builds the prefab's path from the id, so it is set during the wiring.
        currentCharacter->id = look;
        auto& special = skin.Add<PlaySpecialAnim>();
        special._playerAnimatorController = GetComponent<PlayerAnimatorController>();
        // A look whose name is no number gets the special animation type of skin 0.
        special._typeSpecial = PlaySpecialAnim::TypeOfSkin(ParseSkinId(look).value_or(kFirstSkin));
    };
    Instantiate({.wire = wire}, {.parent = Self()});
}

void CharacterSelector::Undress() {
    chosen = true;
    if (const Ref<CharacterId> worn = std::exchange(currentCharacter, nullptr)) worn->TakeOff();
}

bool CostumeRandomer::IsWorn(std::span<const std::string> worn, std::string_view skinId) {
    const std::optional<int> number = ParseSkinId(skinId);
    return std::ranges::any_of(worn, [&](const std::string& other) { return ParseSkinId(other) == number; });
}

std::string CostumeRandomer::GetRandomCostumeId(std::span<const std::string> worn) {
    std::vector<std::string_view> free;
    std::ranges::copy_if(ids, std::back_inserter(free), [&](std::string_view id) { return !IsWorn(worn, id); });
    // The views point into the static ids, so the pick is copied into a string only here.
    return std::string(free.empty() ? Random::Pick(ids) : Random::Pick(free));
}

}  // namespace game::core
