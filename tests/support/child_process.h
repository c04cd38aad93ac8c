// One of Romp's programs, running as a real process.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

// The processes that `parent` has started and not yet reaped.
std::vector<int> ChildrenOf(int parent);

// It is killed with this object, and with this process.
class ChildProcess {
public:
    // `program` is a name in the build's bin folder, or a path. Its standard error is added to `logFile`, or else is
    // ours.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& logFile = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    int Id() const { return id; }
    // The next line of its standard output. Empty at its end, or when none comes in time.
    std::optional<std::string> ReadLine(double limitSeconds = 30);
    std::vector<int> Children() const { return ChildrenOf(id); }
    void Signal(int signal) const;
    bool HasEnded();
    // Waits for its end. The status is 128 plus the signal's number when one ended it.
    int Wait();

private:
    int id = 0;
    int output = -1;
    std::optional<int> status;
};

}  // namespace support
