// Starts other programs from the current device.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Dropping it leaves the program running.
class Process {
public:
    virtual ~Process() = default;

    virtual int Id() const = 0;
    // Asking also releases what the system keeps of one that has ended.
    virtual bool HasExited() = 0;
    // It has exited when this returns.
    virtual void Kill() = 0;
};

class Launcher {
public:
    // The system's, unless the device was given another: a test's starts simulated devices.
    static Launcher& Instance();

    // The system's, for a program that is no device.
    static std::shared_ptr<Launcher> OfTheSystem();

    virtual ~Launcher() = default;

    // No shell reads the arguments, and the program inherits only the standard streams. Every user of the machine can
    // read a command line, so secrets go in `handed`: they reach the program by an inherited pipe, and it finds them
    // with HandedArguments(). Throws when it cannot start.
    std::unique_ptr<Process> Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& handed = {}) {
        return Launch(program, arguments, handed);
    }

protected:
    virtual std::unique_ptr<Process> Launch(const std::filesystem::path& program,
                                            const std::vector<std::string>& arguments,
                                            const std::vector<std::string>& handed) = 0;
};

// What the program that started this process handed it, once: empty on later calls, and when it was handed nothing.
std::vector<std::string> HandedArguments();

// The folder that this program's own file is in.
std::filesystem::path ProgramFolder();

}  // namespace platform::engine
