#include "platform/net/ping.h"

#include <thread>

#include <gtest/gtest.h>

namespace platform::net {
namespace {

// Real time, as the echo goes through the system.
bool WaitFor(Ping& ping) {
    const auto until = std::chrono::steady_clock::now() + Ping::kPatience + std::chrono::seconds(1);
    while (!ping.IsDone()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(Ping, LoopbackAnswersWithItsTimeAndAskingNeverWaits) {
    if (Ping::Available() == Ping::Socket::None) {
        GTEST_SKIP() << "this system lets the process open neither an unprivileged nor a raw ICMP socket";
    }
    for (int round = 0; round < 3; ++round) {
        Ping ping("127.0.0.1");
        // Asked at once, the answer may not be in yet; asking returns either way.
        const auto before = std::chrono::steady_clock::now();
        ping.IsDone();
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(50));
        ASSERT_TRUE(WaitFor(ping));
        EXPECT_EQ(ping.Failure(), "") << "round " << round;
        EXPECT_GE(ping.Time(), 0);
        EXPECT_LT(ping.Time(), 1000);
    }
}

TEST(Ping, TwoAtOnceEachGetTheirOwnAnswer) {
    if (Ping::Available() == Ping::Socket::None) GTEST_SKIP() << "no ICMP socket may be opened here";
    Ping first("127.0.0.1"), second("127.0.0.1");
    ASSERT_TRUE(WaitFor(first));
    ASSERT_TRUE(WaitFor(second));
    EXPECT_GE(first.Time(), 0);
    EXPECT_GE(second.Time(), 0);
}

TEST(Ping, WhatIsNoAddressFailsAtOnce) {
    for (const char* address : {"", "localhost", "300.1.1.1", "::1"}) {
        Ping ping(address);
        EXPECT_TRUE(ping.IsDone()) << address;
        EXPECT_EQ(ping.Time(), -1) << address;
        EXPECT_NE(ping.Failure(), "") << address;
    }
}

}  // namespace
}  // namespace platform::net
