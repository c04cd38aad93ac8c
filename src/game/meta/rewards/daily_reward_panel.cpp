/*
 * Runs a popup that marks a row of day buttons as collected, current or still to come, and pays
 * the current day on a press of the claim button. The recipe collects the buttons in day order
 * with the big one last, so one index serves both the buttons and the parsed reward list. OnCreate
 * parses that list and OnEnable hides the popup again without it. Claim pays, stores the next day
 * and a time stamp, then starts a short countdown that closes the popup. The time helpers turn a
 * calendar time into the stored text and back.
 */
#include "game/meta/rewards/daily_reward_panel.h"

#include <cstdio>
#include <ctime>

#include "game/data/account/firebase_player.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "platform/engine/json_mapping.h"
#include "platform/engine/routine.h"

namespace game::meta {
namespace {

GlobalData& Settings() {
    return CoreData::Instance().globalData;
}

// Serves the small buttons and the big one alike, since the big button derives from
// DailyRewardButton. The background is a component of the root itself, the rest are found below
// it.
void Wire(Object& root, DailyRewardButton& button) {
    button.tick = root.Find("Tick");
    button.dayTxt = root.Find<Text>("Day");
    button.rewardTxt = root.Find<Text>("Amount");
    button.backgroundImg = root.Require<Box>();
    button.rewardIconImg = root.Find<Image>("Icon");
}

}  // namespace

// Time stamps.

std::tm SystemTimeHelper::GetCurrTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Utc());
    std::tm local{};
    // localtime_r fills the caller's own buffer, whereas localtime would hand out a shared one.
    localtime_r(&now, &local);
    return local;
}

std::string SystemTimeHelper::Format(const std::tm& time) {
    // Hour 0 is written as 12 (AM) and hour 15 as 3 (PM).
    const int hour = time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12;
    // tm counts months from 0 and years from 1900, hence the two offsets; Parse takes them off
    // again.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", time.tm_mon + 1, time.tm_mday, time.tm_year + 1900, hour,
                       time.tm_min, time.tm_sec, time.tm_hour < 12 ? "AM" : "PM");
}

std::optional<std::tm> SystemTimeHelper::Parse(const std::string& text) {
    std::tm time{};
    int hour = 0;
    char half[3] = {};
    // sscanf returns how many fields it converted, so text that stops early or has a wrong
    // separator fails the test for 7. %2s stores at most two characters and a terminator, which
    // just fills half.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s", &time.tm_mon, &time.tm_mday, &time.tm_year, &hour,
                    &time.tm_min, &time.tm_sec, half) != 7) {
        return std::nullopt;
    }
    const std::string noon = half;
    if (noon != "AM" && noon != "PM") return std::nullopt;
    time.tm_mon -= 1;
    time.tm_year -= 1900;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 3 PM gives 15.
    time.tm_hour = hour % 12 + (noon == "PM" ? 12 : 0);
    // Weekday, day of the year and the daylight saving flag stay 0, because the text does not
    // carry them.
    return time;
}

void SystemTimeHelper::SaveTimeGetDailyReward() {
    Settings().lastTimeGetDailyreward = Format(GetCurrTime());
    Settings().Save();
}

std::optional<std::tm> SystemTimeHelper::GetLastTimeGetDailyReward() {
    // Empty text is the state that ClearDailyRewardTime leaves behind.
    if (Settings().lastTimeGetDailyreward.empty()) return std::nullopt;
    return Parse(Settings().lastTimeGetDailyreward);
}

void SystemTimeHelper::ClearDailyRewardTime() {
    Settings().lastTimeGetDailyreward.clear();
    Settings().Save();
}

// The day buttons.

void DailyRewardButton::SetData(const DailyRewardData& data) {
    dayTxt->text = fmt::format("Day {}", data.day);
    switch (data.type) {
        case DailyRewardType::COIN:
            // Both limits belong to the smaller picture: 100 is still small, 101 to 500 medium,
            // 501 large.
            rewardIconImg->sprite = data.coin <= 100   ? lilCoinSprite
                                    : data.coin <= 500 ? normalCoinSprite
                                                       : biggieCoinSprite;
            rewardTxt->text = fmt::format("{}", data.coin);
            break;
        case DailyRewardType::DIAMON:
            rewardIconImg->sprite = diamonSprite;
            rewardTxt->text = fmt::format("{}", data.diamon);
            break;
        case DailyRewardType::STAMINA:
            rewardIconImg->sprite = staminaSprite;
            rewardTxt->text = fmt::format("{}", data.stamina);
            break;
        // One icon and one amount can't show three gains; the big button's override draws this
        // type.
        case DailyRewardType::COMBINE:
            break;
    }
}

// The three Mark methods can be const because they change the components behind the references,
// not the button's own fields.
void DailyRewardButton::MarkCollected() const {
    backgroundImg->tone = pastBgSprite;
    tick->Show();
    dayTxt->color = pinkColor;
}

void DailyRewardButton::MarkCurrent() const {
    backgroundImg->tone = presentBgSprite;
    tick->Hide();
    dayTxt->color = purpleColor;
}

void DailyRewardButton::MarkFuture() const {
    backgroundImg->tone = futureBgSprite;
    tick->Hide();
    dayTxt->color = greyColor;
}

void BigDailyRewadButton::SetData(const DailyRewardData& data) {
    dayTxt->text = fmt::format("Day {}", data.day);
    // The day label is already set by now, so it is right for other types too.
    if (data.type != DailyRewardType::COMBINE) return;
    coinImg->sprite = biggieCoinSprite;
    diamonImg->sprite = diamonSprite;
    staminaImg->sprite = staminaSprite;
    coinTxt->text = fmt::format("{}", data.coin);
    diamonTxt->text = fmt::format("{}", data.diamon);
    staminaTxt->text = fmt::format("{}", data.stamina);
}

// The popup.

Template DailyRewardPanel::Recipe() {
    return {"rewards/daily_popup", [](Object& root) {
                auto& panel = root.Add<DailyRewardPanel>();
                panel.backGround = root.Find<Group>("Overlay");
                panel.window = root.Find("Window");
                panel.claimBtn = root.Find<Button>("Window/Claim");
                panel.shiningEffect = root.Find("Window/Shine");
                panel.clockTxt = root.Find<Text>("Window/Clock/Label");
                Object& days = root.Find("Window/Days");
                // The order of the children decides which day a button stands for.
                for (Object& day : days.Children()) {
                    auto& button = day.Add<DailyRewardButton>();
                    Wire(day, button);
                    panel.dailyRewardButtons.emplace_back(button);
                }
                Object& big = root.Find("Window/Big");
                auto& button = big.Add<BigDailyRewadButton>();
                Wire(big, button);
                button.coinImg = big.Find<Image>("Gains/Coin/Icon");
                button.coinTxt = big.Find<Text>("Gains/Coin/Label");
                button.diamonImg = big.Find<Image>("Gains/Diamond/Icon");
                button.diamonTxt = big.Find<Text>("Gains/Diamond/Label");
                button.staminaImg = big.Find<Image>("Gains/Energy/Icon");
                button.staminaTxt = big.Find<Text>("Gains/Energy/Label");
                // Stored as a reference to the base class; the virtual SetData still reaches the
                // big button's version.
                panel.dailyRewardButtons.emplace_back(button);
            }};
}

void DailyRewardPanel::OnCreate() {
    PopupUI::OnCreate();
    const std::string& text = RemoteConfigSDK::Data().daily_reward;
    try {
        // Empty text and text that fails to parse both leave dailyRewardDatas without a value,
        // which OnEnable checks.
        if (!text.empty()) dailyRewardDatas = ParseJson<DailyRewardConfig>(text, "remote daily_reward");
    } catch (const JsonError& error) {
        Log::Error("Can't fetch dailyreward data: {}", error.what());
    }
    claimBtn->onClick.Subscribe(this, [this] { Claim(); });
}

void DailyRewardPanel::OnEnable() {
    // Tested before the base OnEnable, so the popup's own opening does not run when there is
    // nothing to show.
    if (!dailyRewardDatas || dailyRewardDatas->listReward.empty()) {
        Log::Error("Daily reward not initialize succesful!");
        return Hide();
    }
    PopupUI::OnEnable();
    const auto& rewards = dailyRewardDatas->listReward;
    // Stops at the shorter of the two lists, so a remote list of another length can't run past the
    // buttons.
    for (std::size_t index = 0; index < rewards.size() && index < dailyRewardButtons.size(); ++index) {
        DailyRewardButton& button = *dailyRewardButtons[index];
        button.SetData(rewards[index]);
        // The state follows the position in the list; the entry's own day field feeds just the
        // label.
        const int day = static_cast<int>(index) + 1;
        if (day < currDay) {
            button.MarkCollected();
        } else if (day == currDay) {
            button.MarkCurrent();
            // The one shine object moves under the current button as its first child, and its
            // local position is zeroed to drop the offset from its old parent.
            shiningEffect->SetParent(&button.Self(), Keep::LocalPose);
            shiningEffect->SetSiblingIndex(0);
            shiningEffect->SetLocalPosition({});
        } else {
            button.MarkFuture();
        }
    }
}

void DailyRewardPanel::Claim() {
    if (!claimBtn->interactable || !dailyRewardDatas) return;
    // Cleared before anything is paid, so a second press returns at the check above.
    claimBtn->interactable = false;
    const auto& rewards = dailyRewardDatas->listReward;
    // Day 1 is index 0. A day below 1 would wrap to a huge index and fail the range check.
    const auto index = static_cast<std::size_t>(currDay - 1);
    if (index < rewards.size()) {
        const DailyRewardData& reward = rewards[index];
        if (index < dailyRewardButtons.size()) dailyRewardButtons[index]->MarkCollected();
        // Hands over all three amounts whatever the type, so an amount in an entry counts even if
        // its button doesn't show it.
        FirebasePlayer::Instance().AddMultipleCurrency(reward.coin, reward.diamon, reward.stamina);
    }
    // Day 3 becomes 4, and day 7 starts again at 1. This happens even when the list had no entry
    // for the day.
    currDay = currDay >= 7 ? 1 : currDay + 1;
    CoreData::Instance().globalData.dayReward = currDay;
    CoreData::Instance().globalData.Save();
    SystemTimeHelper::SaveTimeGetDailyReward();
    const std::tm now = SystemTimeHelper::GetCurrTime();
    // Seconds since local midnight. At 22:30:15 that is 81015, which leaves 5385 to the next
    // midnight, shown as 01:29:45.
    const int elapsed = now.tm_hour * SECOND_PER_HOUR + now.tm_min * SECOND_PER_MINUTE + now.tm_sec;
    timeToOpenAgainInSeconds = std::max(0, SECOND_PER_DAY - elapsed);
    clockTxt->text = ClockText(timeToOpenAgainInSeconds);
    StartRoutine(IECountDown());
}

// With delayToClosePanel at 3 the clock ticks three times, for example from 5385 to 5382, and then
// the popup closes.
Routine DailyRewardPanel::IECountDown() {
    for (int second = 0; second < delayToClosePanel; ++second) {
        co_await Seconds(1);
        timeToOpenAgainInSeconds = std::max(0, timeToOpenAgainInSeconds - 1);
        clockTxt->text = ClockText(timeToOpenAgainInSeconds);
    }
    Close();
}

// The operators work from left to right: 5385 % 3600 is 1785, and 1785 / 60 gives 29 minutes.
std::string DailyRewardPanel::ClockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / SECOND_PER_HOUR, seconds % SECOND_PER_HOUR / SECOND_PER_MINUTE,
                       seconds % SECOND_PER_MINUTE);
}

}  // namespace game::meta
