// Whole-file reads and writes that never leave half a file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Empty when there is no such file. Throws std::system_error, naming the file, on any other failure.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it, so a crash leaves the old content or the new. Makes the folder when
// it is missing. Only the user may read the file. Throws std::system_error, naming the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Renames a damaged file to a free name beside it, and returns that name.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace platform::engine
