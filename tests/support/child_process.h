// One of Romp's programs, running as a real process.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

// It is killed with this object, and with this process.
class ChildProcess {
public:
    // `program` is a name in the build's bin folder. Its standard error is added to `logFile`, or else is ours.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& logFile = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    int Id() const { return id; }
    // The next line of its standard output. Empty at its end, or when none comes in time.
    std::optional<std::string> ReadLine(double limitSeconds = 30);
    // The processes that it has started and not yet reaped.
    std::vector<int> Children() const;
    void Signal(int signal) const;
    // Waits for its end. The status is 128 plus the signal's number when one ended it.
    int Wait();

private:
    int id = 0;
    int output = -1;
    std::optional<int> status;
};

}  // namespace support
