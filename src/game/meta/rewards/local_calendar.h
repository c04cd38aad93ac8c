// The device's calendar, in its own time zone, at the device's time: what a daily gift is counted by.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game::meta {

struct LocalCalendar {
    // 1 to 366.
    static int DayOfYear();
    // Today's date at local midnight, as the device writes a date and time.
    static std::string Today();
};

}  // namespace game::meta
