/*
 * Lays folders and zip bundles over one another and reads files from them through PhysicsFS. Each
 * mount is a Source with a branch in the process-wide tree, and paths are looked up below that
 * branch. Exists and Read ask the sources from newest to oldest, and the first that has the path
 * wins; List merges the names from all of them. Mounting and unmounting clear the cache, because
 * the same path may then lead to another file.
 */
#include "platform/engine/assets.h"

#include <set>

#include <physfs.h>

#include "platform/engine/files.h"
#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

std::runtime_error Failure(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode())));
}

void StartFileSystem() {
    // The static runs the start-up once per process, however many Assets are made. If it throws,
    // the static stays uninitialised and the next call tries again.
    static const bool started = [] {
        if (!PHYSFS_init(nullptr)) throw Failure("The asset file system cannot start");
        // PhysicsFS ignores symbolic links unless they are permitted.
        PHYSFS_permitSymbolicLinks(1);
        return true;
    }();
    (void)started;
}

}  // namespace

// PhysicsFS has one tree for the whole process, so each source gets a branch, and a device sees only its own branches.
class Assets::Source {
public:
    explicit Source(const std::filesystem::path& path) : path(path) {
        if (std::filesystem::is_directory(path)) {
            // A folder can be mounted only once, so devices share its branch and it stays.
            const std::string folder = std::filesystem::canonical(path);
            // Hashing the canonical path gives two spellings of one folder the same branch.
            branch = fmt::format("folder-{:x}/", std::hash<std::string>{}(folder));
            if (!PHYSFS_mount(folder.c_str(), branch.c_str(), 1)) throw Failure(path.string());
            return;
        }
        // PhysicsFS reads a memory mount straight from this buffer without copying it, so the
        // buffer has to live as long as the mount. The destructor body unmounts before the member
        // is freed, and a filled `zip` is also how it tells a bundle from a folder.
        zip = ReadFile(path);
        if (!zip) throw std::runtime_error(path.string() + ": there is no such folder or bundle");
        // The address is unique among living sources and stays fixed, since each is held by a
        // unique_ptr. The branch doubles as the archive's name, which is what the unmount asks
        // for.
        branch = fmt::format("zip-{}/", fmt::ptr(this));
        if (!PHYSFS_mountMemory(zip->data(), zip->size(), nullptr, branch.c_str(), branch.c_str(), 1)) {
            throw Failure(path.string());
        }
    }

    ~Source() {
        if (zip) PHYSFS_unmount(branch.c_str());
    }

    std::string Locate(std::string_view file) const { return branch + std::string(file); }
    bool Has(std::string_view file) const { return PHYSFS_exists(Locate(file).c_str()); }

    const std::filesystem::path path;

private:
    std::string branch;
    std::optional<std::string> zip;
};

std::vector<std::filesystem::path> BuiltInAssetFolders() {
    // Goes up two levels from the executable: for /build/bin/game the folders are /build/assets
    // and /build/generated.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {build / "assets", build / "generated"};
}

Assets& Assets::Instance() {
    return Service<Assets>();
}

Assets::Assets() {
    StartFileSystem();
}

Assets::~Assets() = default;

void Assets::Mount(const std::filesystem::path& folderOrZip) {
    // Newest goes first, which is what makes it hide the older ones. The source is built before
    // the insertion, so a failed mount leaves the list and the cache as they were.
    sources.insert(sources.begin(), std::make_unique<Source>(folderOrZip));
    cache.clear();
}

void Assets::Unmount(const std::filesystem::path& folderOrZip) {
    // Paths are compared as they were given, so the caller has to use the spelling it mounted
    // with.
    if (std::erase_if(sources, [&](const auto& source) { return source->path == folderOrZip; }) == 0) {
        throw std::invalid_argument(folderOrZip.string() + " is not mounted");
    }
    cache.clear();
}

bool Assets::Exists(std::string_view path) const {
    return std::ranges::any_of(sources, [&](const auto& source) { return source->Has(path); });
}

std::string Assets::Read(std::string_view path) const {
    const auto source = std::ranges::find_if(sources, [&](const auto& candidate) { return candidate->Has(path); });
    if (source == sources.end()) throw std::runtime_error(fmt::format("{}: there is no such asset", path));

    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead((*source)->Locate(path).c_str()),
                                                                   PHYSFS_close);
    // A failed open also yields -1, so one test covers both failures.
    const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
    if (length < 0) throw Failure(path);
    std::string content(length, '\0');
    if (PHYSFS_readBytes(file.get(), content.data(), length) != length) throw Failure(path);
    return content;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    // The set sorts the names and drops those that several sources share.
    std::set<std::string> names;
    for (const auto& source : sources) {
        char** found = PHYSFS_enumerateFiles(source->Locate(folder).c_str());
        for (char** name = found; name && *name; ++name) names.emplace(*name);
        PHYSFS_freeList(found);
    }
    return {names.begin(), names.end()};
}

}  // namespace platform::engine
