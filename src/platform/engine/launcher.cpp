#include "platform/engine/launcher.h"

#include <csignal>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

class SystemProcess final : public Process {
public:
    explicit SystemProcess(pid_t id) : id(id) {}

    int Id() const override { return id; }

    bool HasExited() override {
        if (!reaped) reaped = waitpid(id, nullptr, WNOHANG) != 0;
        return reaped;
    }

    void Kill() override {
        // Once it is reaped, its id may be another process's.
        if (std::exchange(reaped, true)) return;
        kill(id, SIGKILL);
        while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

private:
    pid_t id;
    bool reaped = false;
};

class SystemLauncher final : public Launcher {
public:
    std::unique_ptr<Process> Start(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments) override {
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> vector;
        for (std::string& word : words) {
            if (word.find('\0') != word.npos) throw std::invalid_argument("an argument has a NUL byte in it");
            vector.push_back(word.data());
        }
        vector.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // A server holds signals back for itself.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        pid_t id = 0;
        int error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        if (error == 0) error = posix_spawn(&id, program.c_str(), &actions, &attributes, vector.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::system_error(error, std::generic_category(), program.string());
        return std::make_unique<SystemProcess>(id);
    }
};

}  // namespace

Launcher& Launcher::Instance() {
    Runtime& device = Runtime::Current();
    Launcher* launcher = device.FindService<Launcher>();
    return launcher ? *launcher : device.Provide<Launcher, SystemLauncher>();
}

std::shared_ptr<Launcher> Launcher::OfTheSystem() {
    return std::make_shared<SystemLauncher>();
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform::engine
