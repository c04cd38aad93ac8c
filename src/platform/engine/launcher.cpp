/*
 * Starts programs with posix_spawn and passes them secrets through a pipe instead of the command
 * line. The parent fills the pipe before the child exists, places its read end at a fixed
 * descriptor in the child, and names that descriptor in the child's environment. In the child,
 * HandedArguments follows the variable, reads the pipe to its end and removes the variable. Both
 * sides must agree on the variable and on the NUL byte that ends each word.
 */
#include "platform/engine/launcher.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

// It names the descriptor of the pipe, which holds the handed arguments, each ended by a NUL byte.
constexpr char kHandedVariable[] = "ROMP_HANDED_ARGUMENTS";
constexpr int kHandedDescriptor = 3;
// A pipe takes this much before a write blocks.
constexpr std::size_t kMostHandedBytes = 4096;

// Owns a descriptor and closes it once. A negative number means that it owns none, which is also
// the state that a move leaves behind.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

// The read end, after the arguments are in it. Its number is above the one that the program gets.
Descriptor PipeHolding(const std::vector<std::string>& handed) {
    std::string bytes;
    for (const std::string& word : handed) {
        if (word.find('\0') != word.npos) throw std::invalid_argument("a handed argument has a NUL byte in it");
        // The NUL ends a word rather than separating two, so an empty argument survives: "ab" and
        // "" give four bytes.
        bytes += word + '\0';
    }
    // Nobody reads the pipe until the child runs, so a write that blocked here would wait forever.
    if (bytes.size() > kMostHandedBytes) throw std::invalid_argument("the handed arguments are too long");
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    // Both close when this function returns. With the write end gone, the reader meets the end of
    // the pipe after the last byte.
    const Descriptor first(ends[0]), write(ends[1]);
    // A number from 4 up differs from 3, so the dup2 in the child makes a real copy, and that copy
    // lacks the close-on-exec flag.
    Descriptor read(fcntl(first.number, F_DUPFD_CLOEXEC, kHandedDescriptor + 1));
    if (read.number < 0) throw std::system_error(errno, std::generic_category(), "fcntl");
    for (std::size_t done = 0; done < bytes.size();) {
        // A write may be cut short or interrupted by a signal; the loop goes on from `done`.
        const ssize_t count = ::write(write.number, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "write");
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return read;
}

class SystemProcess final : public Process {
public:
    explicit SystemProcess(pid_t id) : id(id) {}

    int Id() const override { return id; }

    bool HasExited() override {
        // waitpid gives 0 while the child runs. Its id means that it has ended and is now reaped,
        // and an error also counts as exited, since there is nothing left to wait for. Once true,
        // the answer stays and the id is not asked about again.
        if (!reaped) reaped = waitpid(id, nullptr, WNOHANG) != 0;
        return reaped;
    }

    void Kill() override {
        // Once it is reaped, its id may be another process's.
        if (std::exchange(reaped, true)) return;
        kill(id, SIGKILL);
        // A signal can interrupt the wait, which then starts again.
        while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

private:
    pid_t id;
    bool reaped = false;
};

// What execve takes: the words' own bytes, ended by a null pointer.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    // The pointers reach into `words`, which must outlive them and stay unchanged.
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Ours, with the handed descriptor named only when the program is handed something.
std::vector<std::string> EnvironmentOfChild(bool isHanded) {
    const std::string name = fmt::format("{}=", kHandedVariable);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        // An entry that this process was itself started with must not pass on, as it would name a
        // pipe that the child does not have. The "=" in the prefix spares variables whose names
        // merely begin alike.
        if (!std::string_view(*entry).starts_with(name)) environment.emplace_back(*entry);
    }
    if (isHanded) environment.push_back(fmt::format("{}{}", name, kHandedDescriptor));
    return environment;
}

class SystemLauncher final : public Launcher {
protected:
    std::unique_ptr<Process> Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    const std::vector<std::string>& handed) override {
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // The system takes arguments as C strings, so a NUL byte would silently cut one short.
        if (std::ranges::any_of(words, [](const std::string& word) { return word.find('\0') != word.npos; })) {
            throw std::invalid_argument("an argument has a NUL byte in it");
        }
        const bool isHanded = !handed.empty();
        // Must stay open until posix_spawn returns. Our copy then closes at the end of this
        // function, while the child keeps its own.
        const Descriptor pipe = isHanded ? PipeHolding(handed) : Descriptor();
        std::vector<std::string> environment = EnvironmentOfChild(isHanded);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int error = isHanded ? posix_spawn_file_actions_adddup2(&actions, pipe.number, kHandedDescriptor) : 0;
        const int firstClosed = isHanded ? kHandedDescriptor + 1 : STDERR_FILENO + 1;
        // The actions run in the order they were added: first the pipe is copied to 3, then
        // everything from 4 up is closed, the copied original included. With nothing handed,
        // closing starts at 3.
        if (error == 0) error = posix_spawn_file_actions_addclosefrom_np(&actions, firstClosed);
        // A server holds signals back for itself.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // With the flag set, the child gets the mask in the attributes, which glibc leaves empty,
        // instead of inheriting ours.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        pid_t id = 0;
        if (error == 0) {
            // The error is the return value, not errno. The program's path is taken as it stands,
            // with no search of PATH.
            error = posix_spawn(&id, program.c_str(), &actions, &attributes, Pointers(words).data(),
                                Pointers(environment).data());
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        // Thrown only now, so that the attributes and actions are released on failure too.
        if (error != 0) throw std::system_error(error, std::generic_category(), program.string());
        return std::make_unique<SystemProcess>(id);
    }
};

}  // namespace

// A launcher that the device already has wins; the system's is provided only when none is found.
Launcher& Launcher::Instance() {
    Runtime& device = Runtime::Current();
    Launcher* launcher = device.FindService<Launcher>();
    return launcher ? *launcher : device.Provide<Launcher, SystemLauncher>();
}

std::shared_ptr<Launcher> Launcher::OfTheSystem() {
    return std::make_shared<SystemLauncher>();
}

std::vector<std::string> HandedArguments() {
    const char* named = std::getenv(kHandedVariable);
    if (!named) return {};
    // The number is read before unsetenv, which may invalidate `named`. The descriptor closes when
    // this function ends.
    const Descriptor pipe(std::atoi(named));
    unsetenv(kHandedVariable);
    std::string bytes;
    std::array<char, 1024> chunk;
    for (ssize_t count = 0; (count = read(pipe.number, chunk.data(), chunk.size())) != 0;) {
        if (count < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "the handed arguments");
        }
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    std::vector<std::string> words;
    // Each NUL ends a word, so "a\0\0b\0" gives "a", "" and "b". Bytes after the last NUL would be
    // dropped.
    for (std::size_t start = 0, end = 0; (end = bytes.find('\0', start)) != bytes.npos; start = end + 1) {
        words.push_back(bytes.substr(start, end - start));
    }
    return words;
}

std::filesystem::path ProgramFolder() {
    // Linux keeps this link to the running executable, so the answer depends on neither the
    // working folder nor argv[0].
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform::engine
