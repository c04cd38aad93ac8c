/*
 * Turns dotted version texts into three integers and compares them from left to right, so that
 * 1.10.0 counts as newer than 1.9.9, which a comparison of texts would get wrong.
 */
#include "game/data/cloud/version_control.h"

#include <charconv>

namespace game::data {

std::optional<VersionControl::Version> VersionControl::CalculateAppVersionValue(std::string_view version) {
    Version numbers{};
    for (int& number : numbers) {
        const std::string_view piece = version.substr(0, version.find('.'));
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
        // The last piece has no dot after it, so the cut is capped at what is left. For "1.2" the
        // third piece is then empty, from_chars fails on it and the result is empty.
        version.remove_prefix(std::min(piece.size() + 1, version.size()));
    }
    return numbers;
}

bool VersionControl::IsRequireForceUpdate(std::string_view appVersion, std::string_view minSupportVersion) {
    const std::optional<Version> app = CalculateAppVersionValue(appVersion);
    const std::optional<Version> least = CalculateAppVersionValue(minSupportVersion);
    return app && least && *app < *least;
}

}  // namespace game::data
