/*
 * Wraps a POSIX descriptor in a class that closes it and turns failed calls into exceptions naming
 * the path. Reading and atomic writing are built on it; the writer also opens the folder this way
 * in order to sync it.
 */
#include "platform/engine/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace platform::engine {
namespace {

class OpenFile {
public:
    OpenFile(std::filesystem::path name, int flags)
        : path(std::move(name)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        // When this throws, the destructor does not run, so a failed open is never closed.
        Check(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string content;
        char buffer[16384];
        // A count of 0 means the end of the file and stops the loop; a read interrupted by a
        // signal is repeated.
        while (const ssize_t count = Check(TEMP_FAILURE_RETRY(read(descriptor, buffer, sizeof buffer)))) {
            content.append(buffer, count);
        }
        return content;
    }

    void WriteAll(std::string_view rest) const {
        // One write may take only part of the text, so what was taken is cut off and the rest is
        // tried again.
        while (!rest.empty())
            rest.remove_prefix(Check(TEMP_FAILURE_RETRY(write(descriptor, rest.data(), rest.size()))));
    }

    void Sync() const { Check(fsync(descriptor)); }

private:
    ssize_t Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
        return result;
    }

    // Must stay declared before the descriptor: members are initialised in this order, and open
    // uses the path.
    std::filesystem::path path;
    int descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    // Made absolute first, because a bare file name has no parent path to create or open.
    const auto folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // Named for the process, so that two that share a folder never write into the same one.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        // The content must reach the disk before the rename, or a crash could leave the final name
        // on an incomplete file.
        file.Sync();
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        // A failed rename lands here too, as filesystem_error derives from system_error.
        unlink(draft.c_str());
        throw;
    }
    // Makes the rename itself last through a crash. If this throws, the new content is already in
    // place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.string() + ".damaged";
    // Tries x.damaged, then x.damaged2, x.damaged3 and so on, so earlier copies are kept.
    for (int copy = 2; std::filesystem::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", path.string(), copy);
    std::filesystem::rename(path, aside);
    return aside;
}

}  // namespace platform::engine
