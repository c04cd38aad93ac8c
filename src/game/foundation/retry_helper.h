// Tries a routine again, after a growing pause, when it throws.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

// Runs a coroutine in a loop. A failure of the chosen kind is logged and turned into a wait from a
// fixed table, and another run follows until the retries are used up. With maxAttempts 2 and
// steady failure, the runs are 2 and 3 seconds apart and the third exception goes to the caller.
struct RetryHelper {
    static constexpr std::array<int, 3> DelayPerAttemptInSeconds{2, 3, 5};

    // Runs `operation` up to maxAttempts + 1 times. Only an exception of the given kind is retried.
    template <std::derived_from<std::exception> Retried = std::exception>
    static Routine RetryOnExceptionAsync(int maxAttempts, std::function<Routine()> operation) {
        if (maxAttempts <= 0) throw std::out_of_range("maxAttempts");
        for (int attempts = 0;;) {
            // Declared outside the try because a coroutine may not co_await in a catch handler:
            // the handler fills it in, and the wait comes afterwards.
            Wait pause;
            try {
                Log::Info("Attempt #{}", attempts);
                co_return co_await operation();
            } catch (const Retried& error) {
                Log::Info("RetryHelper Exception encountered: {}, {}", TypeName(typeid(error)), error.what());
                if (attempts == maxAttempts) throw;
                pause = CreateDelayForException(maxAttempts, ++attempts, error);
            }
            co_await pause;
        }
    }

    static int IncreasingDelayInSeconds(int failedAttempts) {
        if (failedAttempts < 0) throw std::out_of_range("failedAttempts");
        // Counts past the table stay on its last entry: 0, 1, 2 and 3 give 2, 3, 5 and 5.
        return DelayPerAttemptInSeconds[std::min<std::size_t>(failedAttempts, DelayPerAttemptInSeconds.size() - 1)];
    }

    static Wait CreateDelayForException(int maxAttempts, int attempts, const std::exception& error) {
        // `attempts` counts from 1, so the first failure reads entry 0.
        const int delay = IncreasingDelayInSeconds(attempts - 1);
        Log::Info("Exception on attempt {0} of {1}. Will retry after sleeping for {2}. {3}", attempts, maxAttempts,
                  fmt::format("00:00:{:02}", delay), error.what());
        return RealSeconds(delay);
    }
};

}  // namespace game::foundation
