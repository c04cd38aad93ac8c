/*
 * Starts a program by fork and exec with its standard output on a pipe, and reads that output by
 * lines. The status is kept once the child is reaped, and Signal, HasEnded and Wait look at it
 * first, because the system may then give the id to another process.
 */
#include "support/child_process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

// 128 plus the signal's number when one ended it.
int StatusOf(int raw) {
    // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& logFile) {
    // A bare name is looked up in the bin folder beside our own program's folder. An absolute path
    // replaces all that stands before it, as `/` does for paths.
    std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin" / program;
    // Built before the fork, since a child forked from a threaded process can hang on the
    // allocator's lock. The pointers lead into `path` and `arguments`, which must not change until
    // the exec.
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC keeps both ends out of other programs started later. The copies that dup2 makes
    // lack the flag, so the child's output survives its exec.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::system_error(errno, std::generic_category(), path);
    if (id == 0) {
        // Linux ties this to the thread that forked, so that thread must live as long as the child
        // is needed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        if (!logFile.empty()) {
            // A program whose log cannot be kept is not started, rather than run with its errors lost.
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (log < 0) _exit(126);
            dup2(log, STDERR_FILENO);
        }
        close_range(STDERR_FILENO + 1, ~0u, 0);
        execv(argv[0], argv.data());
        // Reached only when the exec fails. _exit skips the exit handlers and stream buffers
        // copied from the parent.
        _exit(127);
    }
    // While we held a writing end, reading would never come to the end of the output.
    close(ends[1]);
    output = ends[0];
}

ChildProcess::~ChildProcess() {
    // Without the kill, Wait would block for as long as the program chose to run.
    Signal(SIGKILL);
    Wait();
    close(output);
}

std::optional<std::string> ChildProcess::ReadLine(double limitSeconds) {
    pollfd readable{.fd = output, .events = POLLIN};
    std::string line;
    // Reading byte by byte leaves whatever follows the newline in the pipe for the next call. The
    // limit starts anew for each byte, and a line without its newline is not returned.
    for (char next = 0; poll(&readable, 1, static_cast<int>(limitSeconds * 1000)) > 0 && read(output, &next, 1) == 1;) {
        if (next == '\n') return line;
        line += next;
    }
    return std::nullopt;
}

std::vector<int> ChildrenOf(int parent) {
    std::vector<int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // "ID (NAME) STATE PARENT ...". The process may end at any moment.
        std::string status;
        std::getline(std::ifstream(entry.path() / "stat"), status);
        int child = 0, itsParent = 0;
        // Fields with `*` are not counted, so 2 means that both ids were read. Entries that are no
        // process leave an empty string and match nothing.
        if (std::sscanf(status.c_str(), "%d (%*[^)]) %*c %d", &child, &itsParent) == 2 && itsParent == parent) {
            children.push_back(child);
        }
    }
    return children;
}

void ChildProcess::Signal(int signal) const {
    if (!status) kill(id, signal);
}

bool ChildProcess::HasEnded() {
    int raw = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, and the status stays unset.
    if (!status && waitpid(id, &raw, WNOHANG) == id) status = StatusOf(raw);
    return status.has_value();
}

int ChildProcess::Wait() {
    if (!status) {
        int raw = 0;
        waitpid(id, &raw, 0);
        status = StatusOf(raw);
    }
    return *status;
}

}  // namespace support
