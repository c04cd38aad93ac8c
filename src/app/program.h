// How each of Romp's programs reads its command line and ends.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace app {

// A bad option or settings file.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Program {
    std::string name;
    std::string description;
    std::function<void(CLI::App&)> addOptions;
    std::function<int()> run;
};

// Answers --help. A failure is one line on standard error, with status 2 for bad usage and 1 for anything else.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace app
