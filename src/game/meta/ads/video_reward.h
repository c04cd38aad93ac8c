// What a rewarded video is watched for.
#pragma once

namespace game::meta {

enum class VIDEO_REWARD {
    NONE,
    GETSTAMINA,
    GETDIAMOND,
    GETCOIN,
    UNLOCK_CHARACTER,
    X2GOLD,
    X2STAMINA,
    X2DIAMOND,
    X2GIFT,
    MYSTERY,
};

}  // namespace game::meta
