#include "platform/engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/engine/runtime.h"

namespace platform::engine {

LogSink ConsoleLog(LogLevel least) {
    auto logger = std::make_shared<spdlog::logger>("romp", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%H:%M:%S.%e %^%L%$ %v");
    return [logger, least](LogLevel level, std::string_view line) {
        using namespace spdlog::level;
        constexpr level_enum kLevels[] = {info, warn, err, critical};
        if (level >= least) logger->log(kLevels[static_cast<int>(level)], line);
    };
}

void Log::Write(LogLevel level, std::string_view line) {
    static const LogSink console = ConsoleLog();
    const Runtime* runtime = Runtime::TryCurrent();
    const LogSink& sink = runtime ? runtime->Options().log : console;
    if (sink) sink(level, line);
}

void ReportFault(std::string_view where, const std::exception& error) {
    if (Runtime* runtime = Runtime::TryCurrent()) ++runtime->faultCount;
    Log::Write(LogLevel::Fault, fmt::format("Exception in {}: {}", where, error.what()));
}

}  // namespace platform::engine
