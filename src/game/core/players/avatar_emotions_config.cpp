/*
 * Builds the tables from ids to picture paths out of the enums' own names, and looks avatars up in
 * them by textual id.
 */
#include "game/core/players/avatar_emotions_config.h"

#include "game/data/account/firebase_player.h"
#include "game/foundation/unicode.h"

namespace game::core {
namespace {

// A picture is named after its id without the prefix: EMO_CRY is "emotes/cry".
template <NamedEnum Id>
OrderedMap<Id, std::string> PicturesIn(std::string_view folder) {
    OrderedMap<Id, std::string> pictures;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Id>>([&](auto id) {
        const std::string_view name = id.name;
        // Without an underscore, find gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        pictures[id.value] = fmt::format("{}/{}", folder, ToLower(name.substr(name.find('_') + 1)));
    });
    return pictures;
}

}  // namespace

AvatarEmotionsConfig::AvatarEmotionsConfig()
    : playerAvatarDict(PicturesIn<AvatarId>("avatars")), playerEmotionsDict(PicturesIn<EmotionsId>("emotes")) {}

std::string AvatarEmotionsConfig::GetCurrentAvatar() const {
    return GetAvatarByID(FirebasePlayer::Instance().GetAvatarID());
}

std::string AvatarEmotionsConfig::GetAvatarByID(const std::string& id) const {
    if (id.empty()) return {};
    // Upper-cased first, so that the case of the incoming id does not matter.
    const std::optional<AvatarId> known = ParseEnum<AvatarId>(UpperCaseId(id));
    return known ? playerAvatarDict.at(*known) : GetDefaultAvatar();
}

std::string AvatarEmotionsConfig::GetRandomAvatarID() const {
    // Relies on the ids before AVATAR_DEFAULT being numbered from 0 without gaps.
    return EnumName(static_cast<AvatarId>(Random::Range(0, static_cast<int>(AvatarId::AVATAR_DEFAULT))));
}

}  // namespace game::core
