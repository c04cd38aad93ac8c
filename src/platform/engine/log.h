// The current device's log, and the guard that keeps an exception from ending more than one hook.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Errors are routine and never fatal. A fault is an exception that a guard caught: always a bug.
enum class LogLevel { Info, Warning, Error, Fault };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Writes time-stamped lines from `least` upward to standard error.
LogSink ConsoleLog(LogLevel least = LogLevel::Info);
// Writes every line, dated, to a new file that only the user may read. Throws when it cannot.
LogSink FileLog(const std::filesystem::path& file);
// Gives each line to both.
LogSink BothLogs(LogSink first, LogSink second);

struct Log {
    // Goes to the current runtime's sink, or to the console on a thread that has no runtime.
    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// The lines that one source may have in the log: a burst, then so many a second. Those left out are counted, and told
// of with the first line that it may have again, and then at most every ten seconds, and by Tell.
class LogBudget {
public:
    // While one lives, what this thread writes is charged to `budget`: a server hands what a peer's message makes it
    // write to that peer's.
    class Gate {
    public:
        explicit Gate(LogBudget& budget);
        Gate(const Gate&) = delete;
        Gate& operator=(const Gate&) = delete;
        ~Gate();

    private:
        LogBudget* outer;
    };

    // While one lives, nothing that this thread writes is charged: what a server says of a peer is not the peer's.
    class Lift {
    public:
        Lift();
        Lift(const Lift&) = delete;
        Lift& operator=(const Lift&) = delete;
        ~Lift();

    private:
        LogBudget* lifted;
    };

    static constexpr double kSecondsBetweenTellings = 10;

    LogBudget(std::string source, double burst, double perSecond);

    // Counts a line. False when it is to be left out.
    bool Take();
    // Writes how many have been left out since the last telling, if any were.
    void Tell();

private:
    std::string source;
    double burst;
    double perSecond;
    double lines = 0;
    double lastAt = 0;
    double toldAt = -kSecondsBetweenTellings;
    std::uint64_t leftOut = 0;
};

// Logs and counts an exception that escaped from `where`.
void ReportFault(std::string_view where, const std::exception& error);

// Runs a hook or a handler, and tells whether it ran to its end.
template <std::invocable F>
bool Guard(std::string_view where, F&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ReportFault(where, error);
        return false;
    }
}

}  // namespace platform::engine
