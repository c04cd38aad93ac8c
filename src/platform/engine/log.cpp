/*
 * Sends log lines to a sink and holds back sources that write too much. Log::Write first asks the
 * budget charged on this thread, if there is one, then picks the runtime's sink or the console.
 * Gate and Lift swap that thread's budget and put the former one back, so they must end in the
 * reverse order of their making.
 */
#include "platform/engine/log.h"

#include <algorithm>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/engine/files.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::engine {

namespace {

// The budget of what this thread writes now, if any.
thread_local LogBudget* charged = nullptr;

LogSink SinkOf(std::shared_ptr<spdlog::logger> logger, LogLevel least) {
    return [logger = std::move(logger), least](LogLevel level, std::string_view line) {
        using namespace spdlog::level;
        // Indexed by LogLevel, so the order must match that enum.
        constexpr level_enum kLevels[] = {info, warn, err, critical};
        if (level >= least) logger->log(kLevels[static_cast<int>(level)], line);
    };
}

}  // namespace

LogSink ConsoleLog(LogLevel least) {
    auto logger = std::make_shared<spdlog::logger>("romp", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%H:%M:%S.%e %^%L%$ %v");
    return SinkOf(std::move(logger), least);
}

LogSink FileLog(const std::filesystem::path& file) {
    // An empty file that only the user may read.
    WriteFileAtomically(file, "");
    try {
        // The sink opens the file for appending, so it keeps the one made above.
        auto logger = std::make_shared<spdlog::logger>(
            "romp", std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string()));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // The lines before a crash are the ones that tell of it.
        logger->flush_on(spdlog::level::info);
        return SinkOf(std::move(logger), LogLevel::Info);
    } catch (const spdlog::spdlog_ex& error) {
        throw std::runtime_error(error.what());
    }
}

LogSink BothLogs(LogSink first, LogSink second) {
    return [first = std::move(first), second = std::move(second)](LogLevel level, std::string_view line) {
        first(level, line);
        second(level, line);
    };
}

void Log::Write(LogLevel level, std::string_view line) {
    if (charged && !charged->Take()) return;
    static const LogSink console = ConsoleLog();
    const Runtime* runtime = Runtime::TryCurrent();
    const LogSink& sink = runtime ? runtime->Options().log : console;
    // A runtime with an empty sink logs nothing; it does not fall back to the console.
    if (sink) sink(level, line);
}

LogBudget::Gate::Gate(LogBudget& budget) : outer(std::exchange(charged, &budget)) {}

LogBudget::Gate::~Gate() {
    charged = outer;
}

LogBudget::Lift::Lift() : lifted(std::exchange(charged, nullptr)) {}

LogBudget::Lift::~Lift() {
    charged = lifted;
}

LogBudget::LogBudget(std::string source, double burst, double perSecond)
    : source(std::move(source)), burst(burst), perSecond(perSecond), lastAt(Time::Real()) {}

// A bucket that drains with time. With a burst of 5 and 2 a second, five lines at once fill it and
// a sixth is left out; half a second later it has drained to 4, so one more fits.
bool LogBudget::Take() {
    const double now = Time::Real();
    // `lastAt` moves on refusals too, so that no stretch of time drains the bucket twice.
    lines = std::max(0.0, lines - (now - std::exchange(lastAt, now)) * perSecond);
    if (lines + 1 > burst) {
        ++leftOut;
        return false;
    }
    ++lines;
    if (leftOut > 0 && now >= toldAt + kSecondsBetweenTellings) Tell();
    return true;
}

void LogBudget::Tell() {
    if (leftOut == 0) return;
    // Without it, under this budget's own Gate, the notice would be charged as a line and might be
    // left out itself.
    const Lift lift;
    Log::Warning("Left {} lines of {} out of the log", std::exchange(leftOut, 0), source);
    toldAt = Time::Real();
}

void ReportFault(std::string_view where, const std::exception& error) {
    // Counted before writing, so a fault counts even when the budget leaves its line out.
    if (Runtime* runtime = Runtime::TryCurrent()) ++runtime->faultCount;
    Log::Write(LogLevel::Fault, fmt::format("Exception in {}: {}", where, error.what()));
}

}  // namespace platform::engine
