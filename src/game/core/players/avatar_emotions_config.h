// The pictures of the avatars and the emotes by id, as sprites for an Image.
#pragma once

#include "game/data/records/item_ids.h"
#include "game/foundation/singleton.h"
#include "game/prelude.h"

namespace game::core {

using DictionaryOfAvatarIdAndSprite = OrderedMap<AvatarId, std::string>;
using DictionaryOfEmotionsIdAndSprite = OrderedMap<EmotionsId, std::string>;

class AvatarEmotionsConfig : public SingletonDataClass<AvatarEmotionsConfig> {
public:
    AvatarEmotionsConfig();

    std::string GetCurrentAvatar() const;
    // Nothing for an empty id. Ids come from other players, so an unknown one gets the default avatar.
    std::string GetAvatarByID(const std::string& id) const;
    std::string GetRandomAvatar() const { return GetAvatarByID(GetRandomAvatarID()); }
    // Any but AVATAR_DEFAULT.
    std::string GetRandomAvatarID() const;
    std::string GetDefaultAvatar() const { return playerAvatarDict.at(AvatarId::AVATAR_A); }
    std::string GetDefaultAvatarID() const { return EnumName(AvatarId::AVATAR_A); }
    // Throws on an unknown id.
    std::string GetEmotionByID(const std::string& id) const { return playerEmotionsDict.at(ParseId<EmotionsId>(id)); }

    const DictionaryOfAvatarIdAndSprite playerAvatarDict;
    const DictionaryOfEmotionsIdAndSprite playerEmotionsDict;
};

}  // namespace game::core
