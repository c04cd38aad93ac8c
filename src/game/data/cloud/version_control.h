// Compares versions such as "1.2.3".
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game::data {

struct VersionControl {
    using Version = std::array<int, 3>;

    // Empty unless the text starts with three numbers between dots.
    static std::optional<Version> CalculateAppVersionValue(std::string_view version);
    // Number by number. A text that is no version requires nothing, so a typing mistake cannot lock every player out.
    static bool IsRequireForceUpdate(std::string_view appVersion, std::string_view minSupportVersion);
};

}  // namespace game::data
