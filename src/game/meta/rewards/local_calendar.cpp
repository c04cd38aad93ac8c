/*
 * Splits the current time into local calendar fields and derives a day number or a midnight date
 * text from them.
 */
#include "game/meta/rewards/local_calendar.h"

#include <ctime>

namespace game::meta {
namespace {

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Utc());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

int LocalCalendar::DayOfYear() {
    // tm_yday starts at 0, so January 1 gives 1.
    return LocalNow().tm_yday + 1;
}

std::string LocalCalendar::Today() {
    const std::tm local = LocalNow();
    return fmt::format("{}/{}/{} 12:00:00 AM", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

}  // namespace game::meta
