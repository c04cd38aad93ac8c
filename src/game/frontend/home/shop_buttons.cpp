/*
 * Leads from the home panel's side buttons to their scenes and panels, and keeps the gift button
 * in step with the gifts collected. Wire has to fill the references before OnStart subscribes to
 * them. What is known of the gifts lies in LocalData: CheckBtnDaily reads it to show and animate
 * the button, while CheckShowDailyReward also writes the day of the last offer. Two events tell of
 * collected gifts, one hiding the button and the other having it checked again.
 */
#include "game/frontend/home/shop_buttons.h"

#include "game/core/match/scene_name.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/local/local_data.h"
#include "game/foundation/event_dispatcher.h"
#include "game/frontend/home/ui_sequence_controller.h"
#include "game/meta/rewards/daily_reward.h"
#include "game/meta/rewards/local_calendar.h"
#include "game/meta/rewards/mystery_box.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scenes.h"

namespace game::frontend {
namespace {

// The gifts wait until the first-launch tutorial is over for good.
bool GiftsMayShow() {
    return LocalData::GetIsCompleteTutorial() && LocalData::GetIsCompleteTutorialDone();
}

void LoadDailyReward() {
    Scenes::Instance().Load(SceneName::DAILY_REWARD, LoadMode::Additive);
}

}  // namespace

ShopButtons& ShopButtons::Wire(Object& buttons) {
    auto& wired = buttons.Add<ShopButtons>();
    wired.skinShopButton = buttons.Find<Button>("Left/SkinShop");
    wired.outfitButton = buttons.Find<Button>("Left/Outfits");
    wired.avaShopButton = buttons.Find<Button>("Left/Avatars");
    wired.adRewardButton = buttons.Find<Button>("Right/Gifts");
    wired.mysteryButton = buttons.Find<Button>("Right/Mystery");
    return wired;
}

void ShopButtons::OnStart() {
    skinShopButton->onClick.Subscribe(this, [this] {
        CoreAnalytic::LogEvent("shop_click");
        LoadAdditive(*skinShopButton, SceneName::SHOP_SKIN);
    });
    avaShopButton->onClick.Subscribe(this, [this] { LoadAdditive(*avaShopButton, SceneName::AVATAR_SHOP); });
    // The outfits are a panel of this scene and not a scene of their own, so they go through the
    // sequence controller, which lets Back return from them.
    outfitButton->onClick.Subscribe(this, [this] {
        const auto sequence = UISequenceController::Instance();
        sequence->ChangeTo(Self().SceneRoot().Find("Panels/OutfitPanel"), UIState::Outfit);
    });
    mysteryButton->onClick.Subscribe(this, [this] { MysteryBoxPanel::Open(Self().SceneRoot()); });
    adRewardButton->onClick.Subscribe(this, [] {
        CoreAnalytic::LogEvent("daily_reward_button_click");
        LoadDailyReward();
    });
    EventDispatcher::RegisterListener(EventID::CollectAllDailyReward, this,
                                      [this](auto&&...) { adRewardButton->Self().Hide(); });
    EventDispatcher::RegisterListener(EventID::CollectDailyReward, this, [this](auto&&...) { CheckBtnDaily(); });
}

void ShopButtons::LoadAdditive(Button& button, const char* scene) {
    // A second tap during the load would put the same scene on top twice.
    button.interactable = false;
    const Ref<Button> again = button;
    // The button may be gone when the load ends, so it is tested before use. The result is
    // ignored, so a failed load frees the button as well.
    Scenes::Instance().Load(scene, LoadMode::Additive).Then(this, [again](bool) {
        if (again) again->interactable = true;
    });
}

void ShopButtons::CheckBtnDaily() const {
    const int days = static_cast<int>(DailyrewardConfig::Current().listRewardDay.size());
    // Gifts are counted against the configured list: with seven days in it the button shows at a
    // count of 6 and is hidden at 7.
    const bool offered =
        GiftsMayShow() && !LocalData::GetIsInprogessTutorial() && LocalData::GetCountCollectDailyGift() < days;
    adRewardButton->Self().SetActive(offered);
    if (!offered) return;
    // Without a recorded offer the gift counts as waiting, whatever the day of the last
    // collection. Otherwise it waits until that day is today's.
    const bool waiting = LocalData::GetDayGetRewardDailyGift().empty() ||
                         LocalData::GetDayCollectDailyGift() != LocalCalendar::DayOfYear();
    adRewardButton->Self().Require<Animator>().SetTrigger(waiting ? "cancollect" : "collected");
}

void ShopButtons::CheckShowDailyReward() {
    if (!GiftsMayShow() || LocalData::GetCountCollectDailyGift() > 6) return;
    const std::string today = LocalCalendar::Today();
    const std::string offered = LocalData::GetDayGetRewardDailyGift();
    // With auto-collect off, an offer recorded for today ends it here. An empty record, an earlier
    // day or auto-collect goes on to open the screen.
    if (!offered.empty() && !DailyrewardConfig::Current().isAutoCollectDaily && offered == today) return;
    // Recorded before the screen opens, so the next arrival today finds the offer made even if the
    // player closes it without collecting.
    LocalData::SaveDayGetRewardDailyGift(today);
    LoadDailyReward();
}

}  // namespace game::frontend
