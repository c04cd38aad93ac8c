// The preferences that track the tutorial and the seven-day gift.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/preferences.h"

namespace game::data {

// Each flag is kept as an integer: a bool is stored as 1 or 0, and only 1 reads back as true. The
// setters go no further than the store's SetInt or SetString; none of them calls its Save.
struct LocalData {
    static bool GetIsInprogessTutorial() { return Store().GetInt(kTutorialUnderWay) == 1; }
    // Takes true while the tutorial is running; CompleteTutorial passes false.
    static void SaveInprogessTutorialDone(bool underWay) { Store().SetInt(kTutorialUnderWay, underWay); }

    // The tutorial's match was played to its end.
    static bool GetIsCompleteTutorial() { return Store().GetInt(kTutorialPlayed) == 1; }
    static void SaveCompleteTutorial(bool played) { Store().SetInt(kTutorialPlayed, played); }

    // The tutorial was closed for good.
    static bool GetIsCompleteTutorialDone() { return Store().GetInt(kTutorialClosed) == 1; }
    static void SaveCompleteTutorialDone(bool closed) { Store().SetInt(kTutorialClosed, closed); }

    static int GetCountCollectDailyGift() { return Store().GetInt(kGiftsCollected); }
    static void SaveCountCollectDailyGift(int count) { Store().SetInt(kGiftsCollected, count); }

    static int GetDayCollectDailyGift() { return Store().GetInt(kGiftCollectedOn); }
    // The day is kept without its year.
    static void SaveDayCollectDailyGift(int dayOfYear) { Store().SetInt(kGiftCollectedOn, dayOfYear); }

    // A text, unlike the day of collection, which is a number, so the two cannot be compared
    // directly.
    static std::string GetDayGetRewardDailyGift() { return Store().GetString(kGiftOfferedOn); }
    static void SaveDayGetRewardDailyGift(std::string day) { Store().SetString(kGiftOfferedOn, std::move(day)); }

private:
    // Values already stored on a device are found by these exact spellings, so changing one would
    // leave the old value behind unread.
    static constexpr char kTutorialUnderWay[] = "InprogessTutorial";
    static constexpr char kTutorialPlayed[] = "CompleteTutorial";
    static constexpr char kTutorialClosed[] = "CompleteTutorialDone";
    static constexpr char kGiftsCollected[] = "CountCollectDailyGift";
    static constexpr char kGiftCollectedOn[] = "DayCollectDailyGift";
    static constexpr char kGiftOfferedOn[] = "DayGetRewardDailyGift";

    static Preferences& Store() { return Preferences::Instance(); }
};

}  // namespace game::data
