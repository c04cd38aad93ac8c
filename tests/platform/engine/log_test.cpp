/*
 * Runs a LogBudget with a burst of three lines and a pace of two a second, and counts what reaches
 * the log. Gate charges the lines logged during its lifetime to the budget, and Lift exempts those
 * within its own.
 */
#include "platform/engine/log.h"

#include <gmock/gmock.h>

#include "support/test_device.h"

namespace platform::engine {
namespace {

TEST(LogBudget, WritesABurstThenItsPaceAndTellsWhatItLeftOutWithTheNextLine) {
    support::TestDevice device;
    LogBudget budget("the tap", 3, 2);
    {
        const LogBudget::Gate charged(budget);
        // Drips 0 to 2 use up the burst. The other seven and the warning make the eight left out.
        for (int i = 0; i < 10; ++i) Log::Info("drip {}", i);
        Log::Warning("said by nobody's leave");
        {
            const LogBudget::Lift lifted;
            Log::Info("the plumber's");
        }
        // Half a second gives back one line.
        device.Run(0.51);
        // Takes the one line regained, 0.51 * 2 being just over 1, so the next is left out again.
        Log::Info("drip again");
        Log::Info("drip once more");
    }
    Log::Info("not the tap's");

    EXPECT_EQ(device.Logged("drip"), 4);
    EXPECT_EQ(device.Logged("drip 2"), 1);
    EXPECT_EQ(device.Logged("drip again"), 1);
    EXPECT_EQ(device.Logged("said by"), 0);
    EXPECT_EQ(device.Logged("the plumber's"), 1);
    EXPECT_EQ(device.Logged("not the tap's"), 1);
    EXPECT_EQ(device.Logged("Left 8 lines of the tap out of the log"), 1);

    // What it left out since is told when asked, and told once.
    budget.Tell();
    budget.Tell();
    EXPECT_EQ(device.Logged("Left 1 lines of the tap out of the log"), 1);
}

}  // namespace
}  // namespace platform::engine
