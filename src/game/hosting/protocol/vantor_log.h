// The information lines of the master server's classes, which stay out of the log unless they are asked for.
#pragma once

#include "game/prelude.h"

namespace game::hosting {

struct VantorLog {
    static VantorLog& Instance() { return Service<VantorLog>(); }
    static bool Shows(LogLevel level) { return level >= Instance().threshold; }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Shows(LogLevel::Info)) Log::Info(format, std::forward<Args>(args)...);
    }

    LogLevel threshold = LogLevel::Warning;
};

}  // namespace game::hosting
