/*
 * Opens the real client and passes a script to tools::Driver line by line, from a file or from
 * standard input. The first step that fails ends the run with an error that quotes its line.
 * Between piped steps on the real clock the client keeps drawing frames until more input arrives.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <poll.h>

#include "app/client/game_client.h"
#include "drive/driver.h"

namespace {

constexpr const char* kDescription = R"(The real client, worked by a script of one step a line:
  tap TARGET | wait TARGET [seconds] | scene NAME [seconds] | sleep SECONDS
  stick X Y | key NAME | type TEXT | shot FILE.png | texts | host SCENE,...
A TARGET is a visible text, in quotes when it ends in a number, or #objectName, or #Parent/objectName.
Without --data nothing is kept, and without a display it draws off screen.)";

// On the real clock the game goes on while whoever writes the script thinks, or a server would drop it.
void PlayUntilInput(platform::device::Client& client) {
    // A timeout of 0 makes poll return at once, with 0 while there is nothing to read. The end of
    // the input counts as something to read, so a closed pipe ends the loop as well.
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (poll(&input, 1, 0) == 0 && client.Frame()) {
    }
}

int Drive(app::GameOptions options, const std::string& scriptName) {
    const bool piped = scriptName == "-";
    std::ifstream file;
    if (!piped) file.open(scriptName);
    if (!piped && !file) throw app::UsageError("cannot read " + scriptName);
    // A line that waited in a buffer would be invisible to poll.
    std::setvbuf(stdin, nullptr, _IONBF, 0);

    options.client.window.offscreen = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    const auto client = app::OpenGame(options);
    tools::Driver driver({[&] { return client->Frame(); }, [&](const std::string& png) { client->Screenshot(png); }},
                         std::cout);
    // One frame runs before the first step, so that step does not meet a game that has never had a
    // frame.
    client->Frame();

    std::string line;
    // Blank lines and remarks are counted too, so the number in an error is the line's place in
    // the script.
    for (int number = 1; std::getline(piped ? std::cin : file, line); ++number) {
        try {
            driver.Perform(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
        // A script from a file has its next line ready, so there is nothing to wait for.
        if (piped && !options.client.fast) PlayUntilInput(*client);
    }
    client->GetRuntime().Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    std::string script;
    const auto addOptions = [&](CLI::App& parser) {
        app::AddGameOptions(parser, options);
        parser.add_flag("--fast", options.client.fast, "Run on a virtual clock, drawing only for screenshots");
        parser.add_option("script", script, "The script's file, or - for standard input")->required();
    };
    return app::RunProgram({"romp-drive", kDescription, addOptions, [&] { return Drive(options, script); }}, argc,
                           argv);
}
