/*
 * Shows a row of day tiles and hands out the gift of the current day. OnStart loads the gift table
 * and the skin lists, then InitItem builds the tiles and asks CheckStateCollect about each day,
 * which also puts the gift on offer into `gift`. ClaimClick grants that gift, advances the
 * progress kept in LocalData and rebuilds the tiles. That progress is two numbers, how many gifts
 * were collected and the day of the last one, and every tile's state follows from them.
 */
#include "game/meta/rewards/daily_reward.h"

#include "game/core/match/scene_name.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/local_data.h"
#include "game/data/local/tutorial_hooks.h"
#include "game/foundation/event_dispatcher.h"
#include "game/kit/notification_controller.h"
#include "game/meta/rewards/local_calendar.h"
#include "game/meta/rewards/show_reward.h"
#include "platform/engine/assets.h"
#include "platform/engine/json_mapping.h"
#include "platform/engine/scenes.h"

namespace game::meta {
namespace {

// Bounds the analytics names and the event for a finished row. The number of tiles comes from the
// table instead, so a table of another length needs this changed too.
constexpr int kDays = 7;

FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

void WireGift(Object& root) {
    auto& item = root.Add<ItemGiftDaily>();
    item.txtAmount = root.Find<Text>("Amount");
    item.icon = root.Find<Image>("Icon");
    // Optional, unlike the other two widgets, which is why ItemGiftDaily tests `bg` before using
    // it.
    item.bg = root.TryFind("Bg");
}

Template GoldItem() {
    return {"rewards/gift_gold", WireGift};
}

Template BoxItem() {
    return {"rewards/gift_box", WireGift};
}

Template DayTile() {
    return {"rewards/day_tile", [](Object& root) {
                auto& tile = root.Add<DailyRewardItemUI>();
                tile.parentListGift = root.Find("Gifts");
                tile.canColect = root.Find("CanCollect");
                tile.collected = root.Find("Collected");
                tile.collectedtag = root.Find("Tag");
                tile.txtDay = root.Find<Text>("Day");
                tile.anim = root.Require<Animator>();
            }};
}

}  // namespace

// The table.

DailyrewardConfig DailyrewardConfig::BuiltIn() {
    return FromJson<DailyrewardConfig>(*Assets::Instance().Load<Json>("rewards/daily_gifts.json"), "daily gifts");
}

DailyrewardConfig DailyrewardConfig::Current() {
    DailyrewardConfig config = BuiltIn();
    config.Overwrite(RemoteConfigSDK::Data().daily_reward);
    return config;
}

void DailyrewardConfig::Overwrite(std::string_view text) {
    if (text.empty()) return;
    // Into a copy, so that a text that fails halfway leaves the whole table as it was.
    DailyrewardConfig laid = *this;
    try {
        const Json json = Json::Parse(text, "remote daily_reward");
        const JsonSource source(json, "remote daily_reward");
        // Lays only the members present in the text over the copy: a text that holds just
        // isAutoCollectDaily flips that flag and keeps the built-in days and coin amounts.
        source.At(json).Read(laid);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return;
    }
    *this = std::move(laid);
}

// A gift in a tile.

void ItemGiftDaily::SetData(int amount, std::string picture) {
    if (bg) bg->Hide();
    icon->sprite = std::move(picture);
    txtAmount->text = fmt::format("{}", amount);
}

void ItemGiftDaily::SetSkinType(std::string picture, const std::string& type) {
    if (bg) bg->Show();
    // Without markup the colour tags below would show up as plain text.
    txtAmount->markup = true;
    if (type == "Uncommon") {
        txtAmount->text = "<color=#ffd592>" + type + "</color>";
        txtAmount->size = 31;
    } else {
        txtAmount->text = "<color=#00fff0>" + type + "</color>";
        txtAmount->size = 40;
    }
    icon->sprite = std::move(picture);
}

// A day's tile.

void DailyRewardItemUI::SetData(const DailyGif& gift, CollectState state, int day) {
    // Everything a former state may have left is cleared before the early return, so a day without
    // gifts ends as a bare tile with its number. A day that cannot be collected yet shows its gift
    // but none of the marks.
    txtDay->text = fmt::format("Day {}", day);
    for (Object& child : parentListGift->Children()) child.Destroy();
    canColect->Hide();
    collected->Hide();
    collectedtag->Hide();
    if (gift.listGiftInDay.empty()) return;

    const GifInDay& first = gift.listGiftInDay.front();
    if (first.giftType == GiftType::SkinBox) {
        auto& item = Instantiate(BoxItem(), {.parent = *parentListGift}).Require<ItemGiftDaily>();
        item.SetSkinType(imgSkin, std::string(EnumName(first.skinBoxType)));
    } else {
        auto& item = Instantiate(GoldItem(), {.parent = *parentListGift}).Require<ItemGiftDaily>();
        item.SetData(first.giftAmount, GetIconGiftDayli(first));
    }
    if (state == CollectState::CanCollect) {
        canColect->Show();
        anim->SetTrigger("cancollect");
    } else if (state == CollectState::Collected) {
        collected->Show();
        collectedtag->Show();
        anim->SetTrigger("notcollect");
    }
}

std::string DailyRewardItemUI::GetIconGiftDayli(const GifInDay& gift) {
    switch (gift.giftType) {
        case GiftType::SkinBox:
            return imgSkin;
        case GiftType::Gold:
            // Each limit belongs to the smaller picture: 700 coins show the small one, 701 to 2000
            // the medium, 2001 to 5000 the large, and 5001 or more the huge one.
            if (gift.giftAmount <= 700) return imgCoin700;
            if (gift.giftAmount <= 2000) return imgCoin2000;
            if (gift.giftAmount <= 5000) return imgCoin5000;
            return imgCoinTo5000;
    }
    // Reached only by a value that is none of the enumerators.
    Log::Info("Type gift not Set - returen icon Gold");
    return imgCoin700;
}

// The screen.

Template DailyRewardManager::Scene() {
    return {"rewards/daily_scene", [](Object& root) {
                auto& screen = root.Add<DailyRewardManager>();
                screen.backbtn = root.Find<Button>("Window/Close");
                screen.claimbtn = root.Find<Button>("Window/Claim");
                screen.parentSpawnItemDay = root.Find("Window/Days");
            }};
}

void DailyRewardManager::OnCreate() {
    Singleton::OnCreate();
    // First, so that the screen can always be left, whatever happens while it is set up.
    backbtn->onClick.Subscribe(this, [this] { Close(); });
    claimbtn->onClick.Subscribe(this, [this] { ClaimClick(); });
    // Stays off until InitItem has found a gift to collect.
    claimbtn->interactable = false;
}

void DailyRewardManager::OnStart() {
    dataConfig = DailyrewardConfig::Current();
    const SkinTables& tables = SkinTables::Instance();
    listDataRare = tables.OfRarity("Rare");
    listDataUnComon = tables.OfRarity("Uncommon");
    InitItem();
}

// Safe to repeat, and run again after a claim to redraw the new progress.
void DailyRewardManager::InitItem() {
    for (Object& child : parentSpawnItemDay->Children()) child.Destroy();
    for (int day = 0; day < static_cast<int>(dataConfig.listRewardDay.size()); ++day) {
        auto& tile = Instantiate(DayTile(), {.parent = *parentSpawnItemDay}).Require<DailyRewardItemUI>();
        tile.SetData(dataConfig.listRewardDay[day], CheckStateCollect(day), day + 1);
    }
    // Must follow the loop, because `gift` is filled by CheckStateCollect while the tiles are
    // made.
    claimbtn->interactable = gift.has_value();
}

// The collected count doubles as the index of the next day. With a count of 2, days 0 and 1 are
// collected, day 2 is the only candidate and later days must wait. Once the count has passed the
// last index no day is a candidate, so `gift` stays empty.
CollectState DailyRewardManager::CheckStateCollect(int day) {
    const int count = LocalData::GetCountCollectDailyGift();
    if (count < day) return CollectState::NotCollect;
    if (count > day) return CollectState::Collected;
    // Automatic collection skips the one-a-day check, but only until a claim is made on this
    // screen. After that NeedReset brings the check back, and since the claim saved today's date,
    // the next gift is not offered until the screen is opened anew.
    const bool offered = dataConfig.isAutoCollectDaily && !NeedReset;
    if (!offered && LocalData::GetDayCollectDailyGift() == LocalCalendar::DayOfYear()) return CollectState::NotCollect;
    // The side effect that InitItem and ClaimClick depend on. `at` throws on an index outside the
    // table; InitItem passes only valid ones.
    gift = dataConfig.listRewardDay.at(day);
    return CollectState::CanCollect;
}

// The order matters: the gift is granted, the progress saved and `gift` emptied before the tiles
// are rebuilt, since InitItem works from the saved progress. An empty `gift` also makes a second
// press do nothing.
void DailyRewardManager::ClaimClick() {
    if (!gift) return;
    NeedReset = true;
    const auto presenter = ShowReward::Instance();
    // Before Grant, which queues what is to be shown; clearing later would drop this gift from the
    // presentation.
    if (presenter) presenter->ClearQueue();
    if (!gift->listGiftInDay.empty()) Grant(gift->listGiftInDay.front());

    // Read before the save, so it is still the index of the day being collected. On the first day
    // it is 0, the event is named for day 1 and 1 is stored; on the seventh it is 6, and 6 + 1
    // reaches kDays.
    const int count = LocalData::GetCountCollectDailyGift();
    CoreAnalytic::LogFirstTimeEvent(GetDailyRewardClaimEvent(count));
    LocalData::SaveDayCollectDailyGift(LocalCalendar::DayOfYear());
    LocalData::SaveCountCollectDailyGift(count + 1);
    EventDispatcher::PostEvent(EventID::CollectDailyReward, this);
    if (count + 1 >= kDays) EventDispatcher::PostEvent(EventID::CollectAllDailyReward, this);
    gift.reset();

    // Kept as a function because it runs either at once or from the notice's button. The gift is
    // already granted and saved by then, so waiting only delays what is shown.
    const auto present = [this, presenter] {
        if (presenter) presenter->StartShowAllReward();
        InitItem();
    };
    // Set by Grant when coins took the place of a skin, so the player reads the reason before
    // seeing the coins.
    if (needWaitToShowToastUnlockAllSkin) {
        NotificationController::Instance()
            ->Initialize()
            .WithoutTitle()
            .SetText("You unlocked this skin already! Therefore, we offer you an equivalent amount of currency")
            .WithSingularButton("OKay",
                                [this, present] {
                                    present();
                                    needWaitToShowToastUnlockAllSkin = false;
                                    NotificationController::Instance()->Hide();
                                })
            .Show();
    } else {
        present();
    }
    if (LocalData::GetIsInprogessTutorial()) {
        CoreAnalytic::LogFirstTimeEvent("FTUE_Daily_Rewards_Collected");
        CompleteTutorial();
    }
}

// Gives out the gift and queues its presentation. A skin box draws from the list of its rarity and
// falls back to that rarity's coin amount when nothing is left to unlock. A box of type None
// matches neither line and grants nothing.
void DailyRewardManager::Grant(const GifInDay& first) {
    const auto presenter = ShowReward::Instance();
    const auto box = [&](const std::vector<DataItemShop>& table, int coinsInstead) {
        if (const std::optional<DataItemShop> skin = Unlock(table)) {
            if (presenter) presenter->QueueSkins({*skin});
            return;
        }
        needWaitToShowToastUnlockAllSkin = true;
        GrantCoins(coinsInstead);
    };
    if (first.giftType == GiftType::Gold) return GrantCoins(first.giftAmount);
    if (first.skinBoxType == SkinBoxType::Rare) box(listDataRare, dataConfig.GoldWhenUnlockAllRareskin);
    if (first.skinBoxType == SkinBoxType::Uncommon) box(listDataUnComon, dataConfig.GoldWhenUnlockAllUncommonskin);
}

void DailyRewardManager::GrantCoins(int amount) const {
    // Credited first and whether or not a presenter exists, so a missing one costs the player only
    // the animation.
    Player().AddCoin(amount);
    if (const auto presenter = ShowReward::Instance()) presenter->QueueCoins(amount, CoinTypeToShow::Start);
}

std::vector<DataItemShop> DailyRewardManager::GetlistLocked(const std::vector<DataItemShop>& skins) const {
    std::vector<DataItemShop> locked;
    std::ranges::copy_if(skins, std::back_inserter(locked), [](const DataItemShop& skin) {
        return !Player().playerUnlockedDatas->IsUnlockedSkin(skin.id);
    });
    return locked;
}

// Draws only among skins not yet owned, so a box cannot yield a duplicate. The empty list is
// handled before the draw, and the caller reads the missing result as a sign to pay coins.
std::optional<DataItemShop> DailyRewardManager::Unlock(const std::vector<DataItemShop>& table) const {
    const std::vector<DataItemShop> locked = GetlistLocked(table);
    if (locked.empty()) return std::nullopt;
    DataItemShop skin = Random::Pick(locked);
    Player().UnlockSkin(skin.id);
    // The skin that it puts on is kept too.
    Player().SaveWholePlayer();
    // Comes after the unlock and the save, so whoever reacts to the change finds the new skin
    // already in place.
    Player().OnSkinChange();
    return skin;
}

std::optional<DataItemShop> DailyRewardManager::GetRandomRareSkin() const {
    return Unlock(listDataRare);
}

std::optional<DataItemShop> DailyRewardManager::GetRandomUncommonSkin() const {
    return Unlock(listDataUnComon);
}

// Takes the count from before the claim: 0 to 6 give the names for days 1 to 7, and anything
// outside that range gets the error name.
std::string DailyRewardManager::GetDailyRewardClaimEvent(int count) {
    if (count < 0 || count >= kDays) return "error_daily_reward_event";
    return fmt::format("daily_reward_day_{}_collected", count + 1);
}

// During the tutorial, leaving also counts as finishing the step: the same event as for a claim is
// posted, even if nothing was collected.
void DailyRewardManager::Close() {
    if (LocalData::GetIsInprogessTutorial()) {
        CompleteTutorial();
        CoreAnalytic::LogFirstTimeEvent("FTUE_Daily_Rewards_Closed");
        EventDispatcher::PostEvent(EventID::CollectDailyReward, this);
    }
    // A gift that is still set was offered but not claimed, since ClaimClick empties it.
    if (gift) CoreAnalytic::LogEvent("daily_reward_close_without_collect");
    Scenes::Instance().Unload(SceneName::DAILY_REWARD);
}

}  // namespace game::meta
