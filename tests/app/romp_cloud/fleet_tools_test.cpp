// romp-fleet as the fleet's operator and a developer meet it, against a real romp-cloud.
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/protocol/game_sessions.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/files.h"
#include "platform/engine/json_mapping.h"
#include "platform/engine/launcher.h"
#include "platform/engine/settings.h"
#include "support/child_process.h"
#include "support/cloud_process.h"

namespace {

using namespace support;
using testing::HasSubstr;
using testing::Not;
using Arguments = std::vector<std::string>;

// Runs the romp-fleet program as a child process against a live cloud node and judges it by its
// exit status and the text it prints or logs. The node is given only the key's SHA-256, while the
// tool reads the key itself from a file that a test can rewrite between runs. In these tests
// status 0 is success, 1 a call that was refused, and 2 arguments that the tool will not act on.
// The packing and settings tests also look at the files left behind.
constexpr char kOperatorKey[] = "the operator's key";

struct Outcome {
    int status = 0;
    std::string out;  // its standard output and its log
};

// The order of the members matters: keyFile and the cloud's log path are made from `folder`, so it
// must be built first, and it outlives the node that logs into it. One process at most is allowed,
// so the fleet has a single instance to list.
class FleetTools : public testing::Test {
protected:
    Outcome Run(Arguments arguments) const {
        static int runs = 0;
        // The counter is static, so each run in this program gets a log of its own and no outcome
        // picks up an earlier run's text.
        const std::filesystem::path log = folder.Path() / fmt::format("log{}", ++runs);
        ChildProcess process("romp-fleet", std::move(arguments), log);
        // Output is read to its end before the wait, since a child stuck writing to a full pipe
        // would never exit. The log is added after the exit, when it is complete.
        Outcome outcome;
        while (const std::optional<std::string> line = process.ReadLine()) outcome.out += *line + "\n";
        outcome.status = process.Wait();
        outcome.out += ReadFile(log).value_or("");
        return outcome;
    }

    // The key file is named, not read, here, so rewriting it changes the key for the next call.
    Outcome Call(Arguments arguments) const {
        arguments.insert(arguments.end(), {"--cloud", cloud.Address().ToString(), "--operator-key-file", keyFile});
        return Run(std::move(arguments));
    }

    TempFolder folder;
    std::string keyFile = (folder.Path() / "key").string();
    CloudProcess cloud{Json(Json::Members{{"fleet", Json::Members{{"maxProcesses", 1},
                                                                  {"operatorKeySha256", cloud::Sha256(kOperatorKey)}}},
                                          {"hosting", Json::Members{{"currServer", "GAMELIFT"}}}})
                           .Dump(),
                       (folder.Path() / "cloud.log").string()};
};

TEST_F(FleetTools, TheOperatorsCallsTakeTheKeyFromAFileAndLogWhatTheFleetAnswers) {
    // The newline is not part of the hashed key, so these calls succeed only if the file's line
    // end is left out.
    folder.Write("key", std::string(kOperatorKey) + "\n");
    // The process is listed as it starts, and names its log once it has said that it is ready.
    Outcome instances;
    const auto warm = [&] { return instances.out.find(", Warm, , log: ") != std::string::npos; };
    // Up to 120 tries with 250 ms before each, so at least thirty seconds for the process to
    // become warm.
    for (int tries = 0; tries < 120 && !warm(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        instances = Call({"instances"});
    }
    ASSERT_EQ(instances.status, 0) << instances.out;
    ASSERT_TRUE(warm()) << instances.out;
    EXPECT_THAT(instances.out, HasSubstr("/.romp/logs/server.log\n")) << "where a room without -isProd logs";
    // 19 is the length of the searched text, so `at` is the id's first character and the id runs
    // up to the next comma: from "instance info: id: x7, Warm" comes "x7".
    const std::size_t at = instances.out.find("instance info: id: ") + 19;
    const std::string id = instances.out.substr(at, instances.out.find(',', at) - at);

    const Outcome access = Call({"access", id});
    EXPECT_EQ(access.status, 0) << access.out;
    EXPECT_THAT(access.out, HasSubstr("info: "));
    EXPECT_THAT(access.out, HasSubstr("@127.0.0.1, Linux of " + id));
    // With a digit added, the id names no instance.
    EXPECT_EQ(Call({"access", id + "0"}).status, 1);

    const Outcome opened = Call({"open-ssh", "203.0.113.0/24"});
    EXPECT_EQ(opened.status, 0) << opened.out;
    EXPECT_THAT(opened.out, HasSubstr("Open port response: OK, fleet fleet-romp"));
    const Outcome ports = Call({"ports"});
    // The new rule is listed after the one for the rooms' ports, which must still be there.
    EXPECT_THAT(ports.out, HasSubstr("let in:\nTCP 7777 to 8887 from 0.0.0.0/0\nTCP 22 to 22 from 203.0.113.0/24\n"));
    // A valid range with more text behind it is refused as a whole.
    EXPECT_EQ(Call({"open-ssh", "203.0.113.0/24 22"}).status, 1);

    // A player's call, without the key: the oldest session of the test alias.
    EXPECT_THAT(Run({"oldest-test-session", "--cloud", cloud.Address().ToString()}).out,
                HasSubstr("GameSessionCount:  0"));
    const auto names = Settings::Load({}).Section<cloud::GameSessionSettings>("gameSessions");
    cloud::WebConnector connector;
    // Placed through the test queue, which feeds the alias that oldest-test-session searches. The
    // session is expected in the very first answer, without polling, because the process was seen
    // to be warm above.
    const Json placed = BareClient(connector, cloud.Address())
                            .Call(cloud::method::kStartPlacement,
                                  ToJson(cloud::PlacementRequest{names.identityPool, names.testQueueId, "p1", 6}));
    const auto session = FromJson<cloud::SessionPlacement>(placed).session;
    ASSERT_TRUE(session);
    EXPECT_THAT(Run({"oldest-test-session", "--cloud", cloud.Address().ToString()}).out,
                HasSubstr("We have game sessions! " + session->id));

    folder.Write("key", "a guess\n");
    const Outcome denied = Call({"ports"});
    EXPECT_EQ(denied.status, 1);
    // The refusal must not repeat the key that was tried, as the output and log may be kept.
    EXPECT_THAT(denied.out, AllOf(HasSubstr("not the operator's key"), Not(HasSubstr("a guess"))));
    EXPECT_EQ(Run({"ports", "--cloud", cloud.Address().ToString()}).status, 2) << "no key";
}

TEST_F(FleetTools, ABuildIsPackedForLinuxInTheFleetsRegionOnly) {
    // The tree that this test runs from serves as the build to pack.
    const std::string root = platform::ProgramFolder().parent_path().string();
    const Outcome command = Run({"upload-command"});
    EXPECT_EQ(command.status, 0);
    EXPECT_THAT(command.out, HasSubstr("romp-fleet pack-build --name romp --build-version 1.0 --build-root . "
                                       "--operating-system LINUX --region ap-southeast-1"));
    EXPECT_THAT(Run({"upload-command", "--windows"}).out, HasSubstr("--operating-system WINDOWS_2012"));

    // Lacks the system and the region, which each case adds. Element 2 is the value of --name,
    // replaced at the end.
    const Arguments pack{"pack-build",   "--name", "romp",  "--build-version",     "1.0",
                         "--build-root", root,     "--out", folder.Path().string()};
    const auto with = [&](const std::string& option, const std::string& value) {
        Arguments arguments = pack;
        arguments.insert(arguments.end(), {option, value});
        return arguments;
    };
    // Each case gets one wrong option and the right value for the other, so only the wrong one can
    // cause the refusal: WINDOWS_2012 goes with ap-southeast-1, "elsewhere" with LINUX. The
    // std::string makes the comparison one of text; `option` is a plain pointer.
    for (const auto& [option, value] : {std::pair{"--operating-system", "WINDOWS_2012"}, {"--region", "elsewhere"}}) {
        Arguments wrong = with(option, value);
        wrong.insert(wrong.end(), {option == std::string("--region") ? "--operating-system" : "--region",
                                   option == std::string("--region") ? "LINUX" : "ap-southeast-1"});
        EXPECT_EQ(Run(wrong).status, 2) << value;
    }
    Arguments good = with("--operating-system", "LINUX");
    good.insert(good.end(), {"--region", "ap-southeast-1"});
    const Outcome packed = Run(good);
    ASSERT_EQ(packed.status, 0) << packed.out;
    const std::filesystem::path build = folder.Path() / "romp-1.0";
    EXPECT_TRUE(std::filesystem::exists(build / "bin/romp-room"));
    EXPECT_TRUE(std::filesystem::exists(build / "assets/settings.json"));
    EXPECT_THAT(ReadFile(build / "build.json").value_or(""), HasSubstr(R"("region": "ap-southeast-1")"));
    // The same name and version lead to the same folder, which is not overwritten.
    EXPECT_EQ(Run(good).status, 2) << "it is there already";

    good[2] = "../romp";
    EXPECT_EQ(Run(good).status, 2) << "a name is no path";
}

TEST_F(FleetTools, AServerBuildsSettingsKeepTheirOtherSections) {
    const std::filesystem::path file = folder.Path() / "server.json";
    // A section that server-build has no option for; it must come through the rewrite unchanged.
    folder.Write("server.json", R"({"door": {"freeWrongCredentials": 1}})");
    ASSERT_EQ(Run({"server-build", "--environment", "TEST", "--server", "GAMELIFT", "--out", file}).status, 0);
    const Json written = Json::Parse(ReadFile(file).value());
    // Comparing parsed Json leaves spacing out of it but still catches a section lost or added.
    EXPECT_EQ(written, Json::Parse(R"({"door": {"freeWrongCredentials": 1}, "roomServer": {"enviroment": "TEST"},
                                       "hosting": {"currServer": "GAMELIFT"}})"));
    EXPECT_EQ(Run({"server-build", "--environment", "STAGING", "--out", file}).status, 2);
}

}  // namespace
