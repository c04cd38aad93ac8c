// The names of the scenes that are no mini-game.
#pragma once

namespace game::core {

struct SceneName {
    static constexpr const char* LOADING_SCENE = "LoadingScene";
    static constexpr const char* INIT_SCENE = "1_Init";
    static constexpr const char* LOGIN_SCENE = "2_Login";
    static constexpr const char* OFFLINE_SCENE = "3_OfflineScene";
    static constexpr const char* ROOM_SCENE = "4_RoomScene";

    // Screens that are laid over another scene.
    static constexpr const char* RANKING = "UI_Ranking";
    static constexpr const char* SETTING = "UI_Setting";
    static constexpr const char* AVATAR_SHOP = "UI_AvatarShop";
    static constexpr const char* SHOP_SKIN = "UI_ShopSkin";
    static constexpr const char* DAILY_REWARD = "UI_DailyReward";
    static constexpr const char* FRIEND_LIST = "FriendList";
    static constexpr const char* INVITE_LIST = "InviteList";
};

}  // namespace game::core
