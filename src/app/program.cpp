/*
 * Adds a program's options, parses its command line, runs it, and turns what is thrown on the way
 * into an exit status.
 */
#include "app/program.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

int RunProgram(const Program& program, int argc, char** argv) {
    CLI::App parser(program.description, program.name);
    const auto fail = [&](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return status;
    };
    try {
        program.addOptions(parser);
        parser.parse(argc, argv);
        return program.run();
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first, or --help would end as
        // bad usage.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const UsageError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}

}  // namespace app
