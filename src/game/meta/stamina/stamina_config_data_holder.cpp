/*
 * Gives stamina back over time, measured from a UTC stamp kept in the preferences. Once the
 * configuration and the player's records are loaded, a start or a resume credits the points that
 * came due and begins a countdown in seconds, which adds one point at zero. That point returns as
 * a change event, which begins the next countdown or, at the maximum, stops counting.
 * isAddingStamina keeps a second countdown from running beside the first.
 */
#include "game/meta/stamina/stamina_config_data_holder.h"

#include <cstdio>
#include <limits>

#include "game/data/account/firebase_player.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "platform/engine/preferences.h"

namespace game::meta {
namespace {

using namespace std::chrono;

// The stamp has seven decimals, and its years reach further than the system clock's.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Stamp = sys_time<Ticks>;

Stamp Now() {
    return floor<Ticks>(Time::Utc());
}

std::string Format(Stamp stamp) {
    const sys_days midnight = floor<days>(stamp);
    const year_month_day date(midnight);
    const hh_mm_ss time(stamp - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

// What sscanf could not read stays 0, and its result is not looked at, because the comparison at
// the end settles it. An hour of 25, for example, rolls over into the next day, so the formatted
// text differs and the stamp is refused.
std::optional<Stamp> Parse(const std::string& text) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0, ticks = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7d", &y, &m, &d, &hour, &minute, &second, &ticks);
    const year_month_day date = year(y) / m / d;
    if (!date.ok()) return {};
    const Stamp stamp = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + Ticks(ticks);
    return Format(stamp) == text ? std::optional(stamp) : std::nullopt;
}

void WriteStamp(Stamp stamp) {
    Preferences::Instance().SetString(StaminaConfigDataHolder::LastAddStaminaTime, Format(stamp));
}

// A stamp that is missing or damaged starts again from now.
double SecondsSinceStamp() {
    const auto stamp = Parse(Preferences::Instance().GetString(StaminaConfigDataHolder::LastAddStaminaTime));
    if (stamp) return duration<double>(Now() - *stamp).count();
    WriteStamp(Now());
    return 0;
}

// The cap comes before the cast, since casting a double beyond the range of int is undefined.
// Fractions are dropped.
int WholeSeconds(double time) {
    return static_cast<int>(std::min<double>(time, std::numeric_limits<int>::max()));
}

}  // namespace

StaminaConfigData StaminaConfigDataHolder::GetStaminaConfigData() {
    // Kept only once loaded, so that values read earlier are not frozen for the rest of the run.
    if (!rules && RemoteConfigSDK::Instance().loaded) rules = StaminaConfigData::Current();
    return rules ? *rules : StaminaConfigData::Current();
}

bool StaminaConfigDataHolder::IsFull() {
    return FirebasePlayer::Instance().GetCurrStamina() >= GetStaminaConfigData().maxPlayerStamina;
}

bool StaminaConfigDataHolder::CheckStamina(int staminaToCheck, bool isShowPopup) const {
    if (FirebasePlayer::Instance().GetCurrStamina() >= staminaToCheck) return true;
    const auto panels = PopUpPanelsController::Instance();
    if (isShowPopup && panels) panels->ActiveEnergyPanel(EnergyPanelState::NotEnoughEnergy);
    return false;
}

void StaminaConfigDataHolder::SpendStamina(int staminaToSpend) const {
    if (CheckStamina(staminaToSpend, true)) FirebasePlayer::Instance().MinusStamina(staminaToSpend);
}

void StaminaConfigDataHolder::Start() {
    if (Runtime::Current().Options().headless || std::exchange(isOnTimer, true)) return;
    StartRoutine(IEStartUp());
}

Routine StaminaConfigDataHolder::IEStartUp() {
    co_await Until([] { return RemoteConfigSDK::Instance().loaded && FirebasePlayer::Instance().IsLoaded(); });
    // An interval of zero or less turns regeneration off. Nothing is subscribed then, so the
    // divisions by the interval further down are not reached.
    if (Interval() <= 0) co_return;
    Init();
    StartCountingTimer();
}

void StaminaConfigDataHolder::Init() {
    // Every change of stamina raises this, and so does a switch to another user's records.
    FirebasePlayer::Instance().onCurrencyDataChange.Subscribe(this, &StaminaConfigDataHolder::OnStaminaChangeEvent);
    // Game time stands still in the background.
    Runtime::Current().onPause.Subscribe(this, [this](bool paused) {
        if (paused) return;
        // A countdown still marked as running would make AddStaminaByTime return at once and keep
        // the stale count.
        StopCounting();
        StartCountingTimer();
    });
}

void StaminaConfigDataHolder::StartCountingTimer() {
    const int remainingTimer = CalculateAccumulatedStamina();
    // When points were just credited, the countdown already runs and this call does nothing.
    if (!IsFull()) AddStaminaByTime(remainingTimer);
}

// With an interval of 300 and 750 seconds elapsed, 2 points are due, 150 seconds remain, and the
// stamp moves to 150 seconds ago. At exactly 300 it returns 0, and the countdown pays that point
// without waiting.
int StaminaConfigDataHolder::CalculateAccumulatedStamina() {
    const int interval = Interval();
    const double elapsed = SecondsSinceStamp();
    if (elapsed <= interval) return WholeSeconds(interval - elapsed);
    if (IsFull()) {
        WriteStamp(Now());
        return interval;
    }

    FirebasePlayer& player = FirebasePlayer::Instance();
    const int away = WholeSeconds(elapsed);
    // With 599.6 seconds elapsed, the 0.4 left over would be cut to 0, and a countdown of 0 pays
    // at once. So it lasts at least a second.
    const int remaining = std::max(1, WholeSeconds(interval - std::fmod(elapsed, interval)));
    WriteStamp(Now() - seconds(away % interval));
    // Ahead of the points, whose announcement would start a whole interval.
    AddStaminaByTime(remaining);
    // Stamina is below the maximum here, so the room left is positive: with 5 points due and room
    // for 2, 2 are added.
    player.AddStamina(std::min(away / interval, GetMaxStamina() - player.GetCurrStamina()));
    return remaining;
}

void StaminaConfigDataHolder::AddStaminaByTime(int staminaRestoreTime) {
    if (std::exchange(isAddingStamina, true)) return;
    currentCountDownTimer = staminaRestoreTime;
    StartRoutine(IECountDown());
}

Routine StaminaConfigDataHolder::IECountDown() {
    while (currentCountDownTimer > 0) {
        co_await Seconds(1);
        --currentCountDownTimer;
        timerChange();
    }
    WriteStamp(Now());
    // Cleared before the point is added, because the event from AddStamina begins the next
    // countdown only if none is marked as running.
    isAddingStamina = false;
    currentCountDownTimer = Interval();
    FirebasePlayer::Instance().AddStamina(1);
}

void StaminaConfigDataHolder::StopCounting() {
    // A stopped countdown cannot clear its own flag, and a flag left set would block the next one.
    isAddingStamina = false;
    StopAllRoutines();
}

void StaminaConfigDataHolder::OnStaminaChangeEvent() {
    if (IsFull()) return StopCounting();
    // Spending during a countdown leaves its progress alone. A whole interval begins when none is
    // running, as after a drop from the maximum.
    if (isAddingStamina) return;
    // Time spent at the maximum earns nothing.
    WriteStamp(Now());
    AddStaminaByTime(Interval());
}

}  // namespace game::meta
