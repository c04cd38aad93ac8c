// The things a player can own. Records store these by name, so a name never changes.
#pragma once

#include <stdexcept>
#include <string>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

enum class ItemType { CHARACTER, AVATAR, EMOTIONS };
BOOST_DESCRIBE_ENUM(ItemType, CHARACTER, AVATAR, EMOTIONS)

// FREE is stored as "NULL", which C++ has taken.
enum class PriceType { COIN, DIAMON, VIDEO, FREE };
BOOST_DESCRIBE_ENUM(PriceType, COIN, DIAMON, VIDEO, FREE)

BOOST_DEFINE_ENUM_CLASS(AvatarId, AVATAR_TAVIN, AVATAR_DORRIN, AVATAR_MAZUR, AVATAR_VARO, AVATAR_MAZURBEO,
                        AVATAR_DORRINDEV, AVATAR_SELKA, AVATAR_A, AVATAR_ILSEK, AVATAR_TARVO, AVATAR_B, AVATAR_C,
                        AVATAR_DEFAULT)

BOOST_DEFINE_ENUM_CLASS(EmotionsId, EMO_ANGRY, EMO_SUSPICIOUS, EMO_SHY, EMO_PUKE, EMO_ANGEL, EMO_LAUGH, EMO_KISS,
                        EMO_CRY, EMO_OK, EMO_DEVIL, EMO_BLUSH, EMO_SMILE)

BOOST_DEFINE_ENUM_CLASS(Character, CHARACTER_NEWBANANA, CHARACTER_BOY, CHARACTER_GIRL, CHARACTER_BEE,
                        CHARACTER_CROCODILE, CHARACTER_CAT, CHARACTER_CUP, CHARACTER_FLAME, CHARACTER_GREEN,
                        CHARACTER_FLOWER, CHARACTER_RABBIT, CHARACTER_RHINO, CHARACTER_SAUSAGE, CHARACTER_SHARK,
                        CHARACTER_STAR, CHARACTER_SWEET, CHARACTER_TV, CHARACTER_BONGCHAY, CHARACTER_BUMBLEBEE,
                        CHARACTER_DEATH, CHARACTER_DRACULA, CHARACTER_FIREMAN, CHARACTER_GOBLIN, CHARACTER_PENGUIN,
                        CHARACTER_PHARAOH, CHARACTER_POLICE, CHARACTER_PUMPKIN, CHARACTER_REINDEER, CHARACTER_EVE,
                        CHARACTER_ROBOT_GREEN, CHARACTER_BUZZ, CHARACTER_ROBOT_RED, CHARACTER_SANTA, CHARACTER_SNOWMAN,
                        CHARACTER_DIVER, CHARACTER_STUDENT, CHARACTER_WITCH, CHARACTER_WOLF, CHARACTER_WUKONG)

inline constexpr char kDefaultAvatar[] = "AVATAR_DEFAULT";

// Whether outfit parts can be put on it. A few characters are made in one piece.
bool IsCustomizable(Character character);

// The form in which ids are compared when case is ignored.
std::string UpperCaseId(std::string id);

// Ignores case. Throws std::invalid_argument on a name that is no value.
template <NamedEnum E>
E ParseId(const std::string& name) {
    if (const std::optional<E> value = ParseEnum<E>(UpperCaseId(name))) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", name, TypeName(typeid(E))));
}

}  // namespace game::data
