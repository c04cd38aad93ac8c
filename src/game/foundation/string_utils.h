// The texts that several parts of the game must agree on. Devices, servers and assets store them: never change a value.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game::foundation {

// Holds the names by which code reaches bundles, preferences, remote settings, materials, layers,
// tags and room states, plus one text conversion. The constants are keys and labels, not the data
// found under them. Each is a const char*, so == between two of them compares addresses; compare
// the text through std::string_view instead.
struct StringUtils {
    // Content bundles.
    static constexpr const char* UI_BUNDLE = "ui_scenes";
    // All lower case, so a case-sensitive search for GAME_SCENE_PREFIX does not match the bundle's
    // own name.
    static constexpr const char* GAME_BUNDLE = "game_scenes";

    // A scene whose name contains this is a game scene.
    static constexpr const char* GAME_SCENE_PREFIX = "Game";

    // Build directives.
    static constexpr const char* DIRECTIVE_PRODUCTION = "PRODUCTION_BUILD";
    static constexpr const char* DIRECTIVE_VANTOR = "VANTOR_BUILD";

    // Preference keys.
    static constexpr const char* PREFS_REAL_FIRST_ROUND = "realFirstRound";
    static constexpr const char* PREFS_COMPLETE_GAME_COUNT = "completeGameCount";
    static constexpr const char* PREFS_ENTER_ROOM_COUNT = "enterRoomCount";
    // The keys from here on mostly use capitals, unlike the camel case above. Both styles are part
    // of the stored keys, so evening them out would cut the game off from values already saved.
    static constexpr const char* PLAYERPREFS_HAS_LOGIN_GUEST = "HAS_LOGIN_GUEST";
    static constexpr const char* PLAYERPREFS_GUEST_PLAYER_NAME = "GUEST_PLAYER_NAME";
    static constexpr const char* PLAYERPREFS_USERID = "CURR_USER_ID";
    static constexpr const char* PLAYERPREFS_WIN_COUNT = "WIN_COUNT";
    // The key's wording differs from the constant's, so it cannot be worked out from the name; the
    // same goes for PLAYERPREFS_USERID.
    static constexpr const char* PLAYERPREFS_NUM_ROUND_PLAYED = "ROUND_PLAYED_COUNT";
    static constexpr const char* PLAYERPREFS_NUM_MULTIPLAYER_ROUND = "NUM_MULTIPLAYER_ROUND";
    static constexpr const char* PLAYERPREFS_SERVER_TYPE = "SERVER_TYPE";
    // The key under which an address is kept, not an address.
    static constexpr const char* PLAYERPREFS_VANTOR_SERVER_IP = "VANTOR_SERVER_IP";
    static constexpr const char* Num_Friend_Added = "NumFriendAdded";

    // Remote-configuration keys.
    static constexpr const char* REMOTE_SHOP = "shop_data";
    // The spelling "sensity" is part of the key and has to match the remote side letter for
    // letter.
    static constexpr const char* REMOTE_Drag_Sensity = "drag_sensity";
    static constexpr const char* REMOTE_Stamina_Config = "stamina_config";
    static constexpr const char* REMOTE_Currency_Config = "currency_config";
    static constexpr const char* REMOTE_Ads_Config = "ads_config";
    // Plural, unlike the other reward keys below.
    static constexpr const char* REMOTE_Game_Reward = "game_rewards";
    static constexpr const char* REMOTE_HOME_VIDEO_REWARD = "home_video_reward";
    static constexpr const char* REMOTE_DAILY_REWARD = "daily_reward";
    static constexpr const char* REMOTE_MYSTERY_REWARD = "mystery_reward";
    static constexpr const char* REMOTE_MULTIPLAYER_BOT_GENERATOR = "multiplayer_bot_generator_config";
    static constexpr const char* REMOTE_LOCAL_BOT_GENERATOR = "local_bot_generator_config";
    static constexpr const char* REMOTE_MAX_GAME = "max_game_a_round";
    static constexpr const char* REMOTE_ZOMBIE_GAME_CONFIG = "zombie_game_config";

    // Material properties.
    static constexpr const char* SHADER_OUTLINE = "_IsDrawOutline";
    // The leading underscore belongs to the property's name.
    static constexpr const char* SHADER_SLICE_AMOUNT = "_SliceAmount";

    // Layers, as in layers.json.
    static constexpr const char* LAYER_GROUND = "Ground";
    static constexpr const char* LAYER_TREE = "Tree";
    // "Player", "Tree" and "Zombie" are also tags. Layers and tags are separate sets, so use the
    // constant of the kind that is being asked about.
    static constexpr const char* LAYER_PLAYER = "Player";
    static constexpr const char* LAYER_MyPLAYER = "MyPlayer";
    static constexpr const char* LAYER_ZOMBIE = "Zombie";

    // Object tags.
    static constexpr const char* TAG_BOT = "Bot";
    static constexpr const char* TAG_PLAYER = "Player";
    // The four bounds carry only the bare direction as their tag, without the word "bound".
    static constexpr const char* TAG_LEFT_BOUND = "Left";
    static constexpr const char* TAG_RIGHT_BOUND = "Right";
    static constexpr const char* TAG_UP_BOUND = "Up";
    static constexpr const char* TAG_DOWN_BOUND = "Down";
    static constexpr const char* TAG_TREE = "Tree";
    static constexpr const char* TAG_ZOMBIE = "Zombie";
    static constexpr const char* TAG_BOMB = "Bomb";
    // The tag reads "Obstacle", not the constant's name.
    static constexpr const char* TAG_NOT_WALKABLE = "Obstacle";

    // Room states.
    static constexpr const char* Room_Waiting = "Waiting";
    static constexpr const char* Room_Playing = "Playing";

    // The text without its diacritics: "Đặng" gives "Dang".
    static std::string ConvertToUnsign(std::string_view text);
};

}  // namespace game::foundation
