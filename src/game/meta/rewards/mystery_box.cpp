/*
 * Runs a present that shakes while locked and opens on a weighted draw from a remote table once a
 * rewarded video was watched. UnlockVideo checks the network and the table before it asks for the
 * video, then Unlock draws through PrepareReward and IEUnlock plays the opening. An outfit is
 * unlocked at the draw itself, while coins and diamonds wait in owed until Credit pays them,
 * either when the flying effect lands or when the panel is disabled. Afterwards the box locks
 * itself again for another video.
 */
#include "game/meta/rewards/mystery_box.h"

#include <stdexcept>

#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/kit/notification_controller.h"
#include "game/meta/ads/ads_manager.h"
#include "game/meta/currency/currency_effect_manager.h"
#include "game/meta/shop/shop_pictures.h"
#include "platform/engine/json_mapping.h"
#include "platform/engine/routine.h"

namespace game::meta {
namespace {

FirebasePlayer& Player() {
    return FirebasePlayer::Instance();
}

// A missing text and a malformed one give the same result, no table, and the box then counts as
// empty.
std::optional<MysteryRewardConfig> ReadTable() {
    const std::string text = RemoteConfigSDK::Instance().GetValueByKey("mystery_reward");
    if (text.empty()) return std::nullopt;
    try {
        return ParseJson<MysteryRewardConfig>(text, "remote mystery_reward");
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

// The name stays text in the record and is parsed on request, so an unknown one surfaces here and
// not while the table is read.
MysteryRewardType MysteryRewardData::Type() const {
    if (const std::optional<MysteryRewardType> parsed = ParseEnum<MysteryRewardType>(type)) return *parsed;
    throw std::invalid_argument(fmt::format("\"{}\" is no MysteryRewardType", type));
}

Template MysteryBoxPanel::Recipe() {
    return {"rewards/mystery_box", [](Object& root) {
                auto& box = root.Add<MysteryBoxPanel>();
                box.backGround = root.Find<Group>("Overlay");
                box.window = root.Find("Window");
                box._moveY = 1600;
                box.spineAnimationController = root.Find<SpineAnimationController>("Window/Present");
                box.rewardGroup = root.Find("Window/Reward");
                box.rewardImg = root.Find<Image>("Window/Reward/Picture");
                box.rewardTxt = root.Find<Text>("Window/Reward/Amount");
                box.skinRewardEff = root.Find("Window/Reward/Glow");
                box.lockedButtonGroup = root.Find("Window/Locked");
                box.videoButton = root.Find<Button>("Window/Locked/Open");
                box.openNowImage = root.Find("Window/Locked/Hint");
                box.closeButton = root.Find<Button>("Window/Close");
            }};
}

MysteryBoxPanel& MysteryBoxPanel::Open(Object& parent) {
    // A live panel is reused where it is; parent matters just for a new one.
    if (const Ref<MysteryBoxPanel> live = Instance()) {
        live->Show();
        return *live;
    }
    return Instantiate(Recipe(), {.parent = parent}).Require<MysteryBoxPanel>();
}

void MysteryBoxPanel::OnCreate() {
    PopupUI::OnCreate();
    closeButton->onClick.Subscribe(this, [this] {
        CoreAnalytic::LogEvent("mystery_close_click");
        Close();
    });
    videoButton->onClick.Subscribe(this, [this] {
        CoreAnalytic::LogEvent("mystery_ads_click");
        UnlockVideo();
    });
    Self().Require<BackHandler>().onBack.Subscribe(this, [this] { Close(); });
}

void MysteryBoxPanel::OnStart() {
    mysteryRewardConfig = ReadTable();
}

void MysteryBoxPanel::OnEnable() {
    PopupUI::OnEnable();
    Reset();
    // The handle is kept so that the loop can be stopped on its own.
    shaking = StartRoutine(IEShaking());
}

void MysteryBoxPanel::OnDisable() {
    // Whatever was drawn for the video is the player's, however the box was closed.
    Credit();
    Reset();
}

// Has no end of its own; it runs until its handle is stopped or the panel's routines are.
Routine MysteryBoxPanel::IEShaking() {
    while (true) {
        spineAnimationController->ChangeAnimation(shakingAnim, false);
        co_await Seconds(TIME_SHAKE_INTERVAL);
    }
}

// Restores the locked look and nothing else: reward, skinReward and owed keep their values, so a
// debt has to be settled by Credit.
void MysteryBoxPanel::Reset() {
    spineAnimationController->ChangeAnimation(lockAnim, true);
    rewardGroup->Hide();
    lockedButtonGroup->Show();
    skinRewardEff->Hide();
    openNowImage->Show();
    videoButton->Self().Show();
    closeButton->Self().Show();
}

// Filters out entries without weight, outfits once the player has them all, and names that Type()
// rejects. The exception is caught here so that one bad entry doesn't spoil the rest of the table.
bool MysteryBoxPanel::MayComeOut(const MysteryRewardData& entry) const {
    if (entry.rate <= 0) return false;
    try {
        return entry.Type() != MysteryRewardType::SKIN || !Player().IsUnlockAllSkin();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

bool MysteryBoxPanel::HasDrawableReward() const {
    if (!mysteryRewardConfig) return false;
    float reach = 0;
    for (const MysteryRewardData& entry : mysteryRewardConfig->rewards) {
        // An entry that starts at 100 or beyond lies past every draw.
        if (reach < 100 && MayComeOut(entry)) return true;
        // Entries that can't come out still take up their share, as they do in the draw. With
        // rates 60, 40 and 10 the third entry starts at 100, beyond the highest draw of 99.
        reach += entry.rate;
    }
    return false;
}

void MysteryBoxPanel::UnlockVideo() {
    if (!FirebaseSDK::Instance().CheckNetworkConnection()) {
        return NotificationController::Instance()->ShowNetworkNotification();
    }
    // A video is only worth watching when something can come out of the box.
    if (!HasDrawableReward()) {
        return NotificationController::Instance()->ShowNotice("The box is empty for now. Come back later!");
    }
    // The panel may be gone by the time the video ends; the reference then tests false and the
    // callback does nothing.
    const Ref<MysteryBoxPanel> self = this;
    AdsManager::Instance().ShowRewardAds(VIDEO_REWARD::MYSTERY, [self](bool watched) {
        if (watched && self) self->Unlock();
    });
}

void MysteryBoxPanel::Unlock() {
    // Both buttons go before the draw, so neither can be pressed while the box opens.
    videoButton->Self().Hide();
    closeButton->Self().Hide();
    StopAllRoutines();
    // A failed draw brings the locked look and the buttons back.
    if (!PrepareReward()) return Reset();
    StartRoutine(IEUnlock());
}

std::optional<MysteryRewardData> MysteryBoxPanel::RandomMysteryReward() const {
    return RandomMysteryReward(Random::Range(0, 100));
}

std::optional<MysteryRewardData> MysteryBoxPanel::RandomMysteryReward(int r) const {
    if (mysteryRewardConfig) {
        float sum = 0;
        for (const MysteryRewardData& entry : mysteryRewardConfig->rewards) {
            // An entry owns the range from the sum before it up to, but not including, its own
            // end. With rates 50, 30 and 20, a draw of 50 or 65 falls to the second entry, which
            // covers 50 to 79.
            if (sum <= static_cast<float>(r) && static_cast<float>(r) < sum + entry.rate) {
                Log::Info("Reawrd:{}", ToJson(entry).Dump());
                return entry;
            }
            sum += entry.rate;
        }
    }
    // Reached without a table, or when the rates add up to less than the draw: with 50 and 30, a
    // draw of 85 finds nothing.
    Log::Info("Error when random mystery reward");
    return std::nullopt;
}

bool MysteryBoxPanel::PrepareReward() {
    reward.reset();
    skinReward.reset();
    // Draws again when the number hits a gap or an entry that may not come out, which leaves the
    // chances of the others in proportion. If just 10 percent of the range is usable, 100 tries
    // all miss less than once in 30,000 times.
    for (int draw = 0; draw < kMostDraws && !reward; ++draw) {
        std::optional<MysteryRewardData> drawn = RandomMysteryReward();
        if (drawn && MayComeOut(*drawn)) reward = std::move(drawn);
    }
    if (!reward) {
        Log::Error("The mystery box drew nothing in {} tries", kMostDraws);
        return false;
    }
    // Type() can't throw here, since MayComeOut has accepted the entry.
    if (reward->Type() == MysteryRewardType::SKIN) {
        skinRewardEff->Show();
        skinReward = Player().GetRandomSkin();
        rewardImg->sprite = OutfitPicture(skinReward->name);
        rewardTxt->Self().Hide();
        // Unlocked at once, so an outfit is not put in owed and closing the box early can't lose
        // it.
        Player().UnlockCostume(*skinReward);
        return true;
    }
    const bool coins = reward->Type() == MysteryRewardType::COIN;
    rewardImg->sprite = coins ? CurrencyUI::coinSprite : CurrencyUI::diamonSprite;
    rewardTxt->text = fmt::format("{}", reward->value);
    rewardTxt->Self().Show();
    skinRewardEff->Hide();
    // Noted as a debt and not paid yet, because the balance has to stay at its old value until the
    // coins have flown.
    owed = reward;
    return true;
}

void MysteryBoxPanel::ShowReward() {
    rewardGroup->Show();
}

Routine MysteryBoxPanel::IEUnlock() {
    shaking.Stop();
    spineAnimationController->ChangeAnimation(unlockAnim, false);
    openNowImage->Hide();
    lockedButtonGroup->Hide();
    co_await Seconds(timeShowReward);
    spineAnimationController->ChangeAnimation(loopUnlockedAnim, true);
    ShowReward();
    co_await Seconds(timeShowCloseButton);
    // Empty for an outfit, and then the glow is shown instead of flying currency.
    if (owed) {
        const bool coins = owed->Type() == MysteryRewardType::COIN;
        // Read before the payment, as the effect is given the old balance and the amount to add.
        const int before = coins ? Player().GetCurrCoin() : Player().GetCurrDiamon();
        const Ref<MysteryBoxPanel> self = this;
        const auto land = [self] {
            Log::Info("Completed, add reward");
            // If the panel was disabled during the flight, OnDisable has already paid and Credit
            // finds nothing left.
            if (self) self->Credit();
        };
        if (const auto effect = CurrencyEffectManager::Instance()) {
            effect->AddCurrencysEff(before, owed->value, land,
                                    coins ? CurrencyUI::coinSprite : CurrencyUI::diamonSprite);
        } else {
            // With no effect to wait for, the reward is paid right away.
            Credit();
        }
        rewardGroup->Hide();
    } else {
        skinRewardEff->Show();
    }
    // With the default times this fires 1 + 1.6 + 3 = 5.6 seconds after the opening began.
    Invoke(Time_To_Enable_Video_Button_Again, [this] { EnableVideoButtonAgain(); });
}

void MysteryBoxPanel::Credit() {
    // Empties owed before paying, so that of two calls, one from the effect and one from
    // OnDisable, just the first pays.
    const std::optional<MysteryRewardData> paying = std::exchange(owed, std::nullopt);
    if (!paying) return;
    if (paying->Type() == MysteryRewardType::COIN) {
        Player().AddCoin(paying->value);
    } else {
        // PrepareReward puts no outfit in owed, so what is not coins must be diamonds.
        Player().AddDiamon(paying->value);
    }
}

void MysteryBoxPanel::EnableVideoButtonAgain() {
    // The old loop is stopped first, otherwise two would shake the box in turn.
    shaking.Stop();
    shaking = StartRoutine(IEShaking());
    Reset();
}

}  // namespace game::meta
