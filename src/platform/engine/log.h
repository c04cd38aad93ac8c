// The current device's log, and the guard that keeps an exception from ending more than one hook.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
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
