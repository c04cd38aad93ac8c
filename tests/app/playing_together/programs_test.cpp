// romp-master and romp-room as an operator meets them.

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>

#include "platform/engine/files.h"
#include "platform/engine/launcher.h"
#include "support/child_process.h"
#include "support/test_device.h"

namespace support {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using Arguments = std::vector<std::string>;

TEST(Programs, AnswerBadUsageWithStatusTwo) {
    // Each case has one thing wrong: a port above 65535, no slots at all, a settings file that is
    // not there, a misspelt option, and more players than a room takes. The misspelling is
    // intended.
    const std::pair<const char*, Arguments> cases[] = {
        {"romp-master", {"--port", "70000"}},
        {"romp-master", {"--port", "0", "--slots", "0"}},
        {"romp-master", {"--settings", "no-such-file.json"}},
        {"romp-room", {"-IsLocal", "-Pasword", "x"}},
        {"romp-room", {"-IsLocal", "-NetworkPort", "0", "-MaxPlayers", "7"}},
    };
    const TempFolder folder;
    for (const auto& [program, arguments] : cases) {
        // The program has to give up by itself, since Wait returns only when it has ended. The
        // last argument is enough to tell the cases apart in a failure.
        EXPECT_EQ(ChildProcess(program, arguments, folder.Path() / "log").Wait(), 2)
            << program << " " << arguments.back();
    }
}

// Each names the options that it takes, and none that only another program uses.
TEST(Programs, EachHelpDescribesItsOwnProgram) {
    // Texts that a program's help must contain, and texts that it must not.
    struct Case {
        const char* program;
        std::vector<const char*> named;
        std::vector<const char*> foreign;
    };
    const Case cases[] = {
        {"romp", {"--server", "--data", "--quality", "--size"}, {"--slots", "--cloud", "-NetworkPort"}},
        {"romp-cloud", {"--port", "--address", "TLS", "back-end"}, {"--slots", "--cloud", "-NetworkPort"}},
        {"romp-master", {"--port", "--slots", "--cloud", "rooms"}, {"-NetworkPort PORT", "--server"}},
        {"romp-room",
         {"-NetworkPort", "-MasterPort", "-Password", "--cloud", "Its master's port"},
         {"--slots", "--data", "How many rooms", "data folder"}},
        {"romp-drive", {"--fast", "script", "--server"}, {"--slots", "--minutes"}},
        {"romp-gallery", {"--shot", "prefab"}, {"--server", "--slots"}},
        {"romp-sim", {"--clients", "--latency", "--faults"}, {"--server", "--slots"}},
        {"romp-monkey", {"--minutes", "--seed", "--server"}, {"--slots", "--fast"}},
        {"romp-sound", {"RECIPE.sound", "OUTPUT.wav"}, {"--server"}},
        {"romp-fleet", {"instances", "open-ssh", "pack-build", "server-build", "--settings"}, {"--slots", "--server"}},
    };
    const TempFolder folder;
    for (const auto& [program, named, foreign] : cases) {
        ChildProcess process(program, {"--help"}, folder.Path() / "log");
        // Line ends are kept, so a phrase such as "How many rooms" is found only where the help
        // has it on a single line.
        std::string help;
        while (const std::optional<std::string> line = process.ReadLine()) help += *line + "\n";
        EXPECT_EQ(process.Wait(), 0) << program;
        EXPECT_THAT(help, HasSubstr(program));
        for (const char* text : named) EXPECT_THAT(help, HasSubstr(text)) << program;
        for (const char* text : foreign) EXPECT_THAT(help, Not(HasSubstr(text))) << program;
    }
}

TEST(Programs, ARoomServerHidesItsPasswordLoadsNoWindowAndEndsOnASignal) {
    const TempFolder folder;
    // Port 0 lets the system pick a free port, so this can run beside other servers.
    ChildProcess room("romp-room",
                      {"--data", folder.Path() / "data", "--slots", "3", "--port", "1", "--cloud", "127.0.0.1:1",
                       "-IsLocal", "true", "-NetworkPort", "0", "-Password", "sesame"},
                      folder.Path() / "log");
    // The first line also shows that the start is over. Looking into /proc any earlier could find
    // the password not yet hidden or a library not yet loaded.
    ASSERT_THAT(room.ReadLine(), testing::Optional(HasSubstr("listens on 127.0.0.1:")));
    // This is the text that ps shows to other users. The option's name stays, and only its value
    // must be gone.
    EXPECT_THAT(*ReadFile(fmt::format("/proc/{}/cmdline", room.Id())),
                AllOf(HasSubstr("-Password"), Not(HasSubstr("sesame"))));
    // The map lists every library in the process, including those pulled in by other libraries, so
    // a window, graphics or sound library cannot hide behind one of them.
    EXPECT_THAT(*ReadFile(fmt::format("/proc/{}/maps", room.Id())), Not(ContainsRegex("SDL|libGL|libX11|asound")));
    room.Signal(SIGTERM);
    // Status 0 shows that the server handled the signal and ended by itself.
    EXPECT_EQ(room.Wait(), 0);
    // The folder was named with --data, but a room server must not even create it.
    EXPECT_FALSE(exists(folder.Path() / "data"));
}

TEST(Launcher, PassesArgumentsUntouchedAndNoDescriptorAndReapsItsChildren) {
    const TestDevice device;
    const TempFolder folder;
    const std::string out = folder.Path() / "out";
    // Opened without O_CLOEXEC, so an ordinary fork and exec would hand it to the child.
    const int leaky = open("/dev/null", O_RDONLY);
    // With sh -c the arguments after the script are $0, $1 and $2: the output file, the text and
    // the descriptor's number. The text is written only if the shell does not have that
    // descriptor, so a leak leaves no file and the comparison below fails. The quotes, the
    // semicolon and $(c) would not survive a second shell.
    const std::string script = R"([ -e "/proc/$$/fd/$2" ] || printf %s "$1" >"$0")";
    const auto process =
        Launcher::Instance().Start("/bin/sh", {"-c", script, out, "a \"b\"; $(c)", std::to_string(leaky)});
    while (!process->HasExited()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    close(leaky);
    EXPECT_EQ(ReadFile(out), "a \"b\"; $(c)");
    // A child that has ended but was not waited for keeps its entry in /proc, so a missing entry
    // means that it was reaped.
    EXPECT_FALSE(std::filesystem::exists(fmt::format("/proc/{}", process->Id())));
    // A program that cannot be run is reported to the caller at once, not as a child that fails
    // later.
    EXPECT_THROW(Launcher::Instance().Start(folder.Path() / "missing", {}), std::system_error);
}

}  // namespace
}  // namespace support
