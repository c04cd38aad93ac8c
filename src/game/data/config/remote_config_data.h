// Every value that the operator can tune from the back-end. A field's name is its remote key.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

// Structured values are JSON texts that each reader parses into a record of its own, with ParseJson<T>. The built-in
// texts are the members of "config/defaults.json" in the assets.
struct RemoteConfigData {
    RemoteConfigData();

    bool isTestVersion_21 = false;  // picks gamelift_config_test
    int max_game_a_round = 4;       // the game list's own member of this name is the one in force
    std::string multiplayer_bot_generator_config;
    float drag_sensity = 1.25f;
    float rotate_drag_sensity = 30;
    std::string list_game;
    std::string game_rewards;
    std::string home_video_reward;
    std::string ads_config;
    std::string stamina_config;
    std::string currency_config;
    std::string shop_data;
    std::string ava_emo_shop_data;
    std::string math_game_config;
    std::string zombie_game_config;
    std::string gemhunter_game_config;
    std::string bumerang_game_config;
    std::string gamelift_config;
    std::string gamelift_config_test;
    std::string credit_config;
    std::string quick_play_config;
    std::string default_room_name;  // separated by commas
    float time_bomb_run = 3;
    std::string fake_room_config;
    std::string min_version_support = "0.0.19";
    std::string term_of_service;
    std::string privacy_policy;
    std::string networkStatusConfig;
    bool is_maintaing = false;
    float time_auto_shutdown_normal = 20;
    float time_auto_shutdown_replay = 120;
    std::string cutbomb_game_config;
    std::string daily_reward;  // while it is empty, the built-in rewards stay
    int num_Game_Random = 3;
    std::string TutorialConfig;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigData, (),
                      (isTestVersion_21, max_game_a_round, multiplayer_bot_generator_config, drag_sensity,
                       rotate_drag_sensity, list_game, game_rewards, home_video_reward, ads_config, stamina_config,
                       currency_config, shop_data, ava_emo_shop_data, math_game_config, zombie_game_config,
                       gemhunter_game_config, bumerang_game_config, gamelift_config, gamelift_config_test,
                       credit_config, quick_play_config, default_room_name, time_bomb_run, fake_room_config,
                       min_version_support, term_of_service, privacy_policy, networkStatusConfig, is_maintaing,
                       time_auto_shutdown_normal, time_auto_shutdown_replay, cutbomb_game_config, daily_reward,
                       num_Game_Random, TutorialConfig))

// Copies the members of `values` that name a field. One that does not fit is logged and skipped.
void MergeValues(RemoteConfigData& config, const Json& values);

}  // namespace game::data
