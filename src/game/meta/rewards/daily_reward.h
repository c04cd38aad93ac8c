// The seven daily gifts of a new player: coins, or a box that holds a skin. Progress is the device's, not the player's.
#pragma once

#include "game/core/costume/skin_tables.h"
#include "game/foundation/singleton.h"
#include "platform/engine/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::meta {

enum class GiftType { Gold, SkinBox };
BOOST_DESCRIBE_ENUM(GiftType, Gold, SkinBox)
enum class SkinBoxType { None, Uncommon, Rare };
BOOST_DESCRIBE_ENUM(SkinBoxType, None, Uncommon, Rare)
enum class CollectState { Collected, CanCollect, NotCollect };
BOOST_DESCRIBE_ENUM(CollectState, Collected, CanCollect, NotCollect)

struct GifInDay {
    GiftType giftType = GiftType::Gold;
    int giftAmount = 0;  // coins of a Gold gift
    SkinBoxType skinBoxType = SkinBoxType::None;
};
BOOST_DESCRIBE_STRUCT(GifInDay, (), (giftType, giftAmount, skinBoxType))

// Only the first gift of a day counts. A day without one still counts as collected.
struct DailyGif {
    std::vector<GifInDay> listGiftInDay;
};
BOOST_DESCRIBE_STRUCT(DailyGif, (), (listGiftInDay))

struct DailyrewardConfig {
    // The table that ships with the game.
    static DailyrewardConfig BuiltIn();
    // The built-in table with the remote "daily_reward" laid over it.
    static DailyrewardConfig Current();

    // Members of the JSON text replace these; an empty text changes nothing, and one that is no such record is logged
    // and changes nothing either.
    void Overwrite(std::string_view text);

    std::vector<DailyGif> listRewardDay;
    int GoldWhenUnlockAllUncommonskin = 0;  // instead of a skin, to a player who owns them all
    int GoldWhenUnlockAllRareskin = 0;
    bool isAutoCollectDaily = false;  // offers the next day's gift at every opening
};
BOOST_DESCRIBE_STRUCT(DailyrewardConfig, (),
                      (listRewardDay, GoldWhenUnlockAllUncommonskin, GoldWhenUnlockAllRareskin, isAutoCollectDaily))

// One gift inside a day's tile.
class ItemGiftDaily : public Component {
public:
    Ref<Text> txtAmount;
    Ref<Image> icon;
    Ref<Object> bg;

    void SetData(int amount, std::string picture);
    void SetSkinType(std::string picture, const std::string& type);
};

class DailyRewardItemUI : public Component {
public:
    static constexpr const char* imgCoin700 = "rewards/coins_small";
    static constexpr const char* imgCoin2000 = "rewards/coins_medium";
    static constexpr const char* imgCoin5000 = "rewards/coins_large";
    static constexpr const char* imgCoinTo5000 = "rewards/coins_huge";
    static constexpr const char* imgSkin = "rewards/skin_box";

    Ref<Object> parentListGift;
    Ref<Object> canColect;
    Ref<Object> collected;
    Ref<Object> collectedtag;
    Ref<Text> txtDay;
    Ref<Animator> anim;

    void SetData(const DailyGif& gift, CollectState state, int day);
    static std::string GetIconGiftDayli(const GifInDay& gift);
};

// The screen of the scene "UI_DailyReward".
class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    static Template Scene();

    Ref<Button> backbtn;
    Ref<Button> claimbtn;
    Ref<Object> parentSpawnItemDay;
    DailyrewardConfig dataConfig;
    std::optional<DailyGif> gift;  // the one that can be collected now
    std::vector<DataItemShop> listDataRare;
    std::vector<DataItemShop> listDataUnComon;
    bool NeedReset = false;  // a gift was collected since the screen opened
    bool needWaitToShowToastUnlockAllSkin = false;

    // For the day index, from 0. Offers that day's gift when it may be collected now.
    CollectState CheckStateCollect(int day);
    // Collects today's gift, once.
    void ClaimClick();
    void InitItem();
    std::vector<DataItemShop> GetlistLocked(const std::vector<DataItemShop>& skins) const;
    // A locked skin drawn from the table, unlocked and worn at once; none when all are owned.
    std::optional<DataItemShop> GetRandomRareSkin() const;
    std::optional<DataItemShop> GetRandomUncommonSkin() const;
    static std::string GetDailyRewardClaimEvent(int count);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::optional<DataItemShop> Unlock(const std::vector<DataItemShop>& table) const;
    void Grant(const GifInDay& first);
    void GrantCoins(int amount) const;
    void Close();
};

}  // namespace game::meta
