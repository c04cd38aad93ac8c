// The developer's tools for a server build: its settings and the command that packs it.

// Ahead of the test macros, one of which has an environment's name.
#include "game/hosting/setup/server_build.h"

#include <gmock/gmock.h>

#include "support/test_device.h"

namespace game::hosting {
namespace {

// Each test gets a fresh device, so the counts of logged lines start from zero.
class ServerBuild : public testing::Test {
protected:
    support::TestDevice device;
};

// The commands are read from the log, where each upload call writes its own. Changing the same
// config between the two calls keeps their lines distinct, so each one is expected exactly once.
TEST_F(ServerBuild, TheCommandsNameTheBuildTheSystemAndTheRegionAndQuoteWhatAShellWouldRead) {
    UploadBuildConfig config = UploadBuildConfig::Current();
    config.buildVersion = "2.1";
    config.linuxLaunchPath = "bin/romp-room";
    config.linuxLaunchParameter = "-IsLocal";
    config.GetUploadCommandLinux();
    // Plain words stay bare, and anything a shell would interpret goes in single quotes. A quote
    // inside has to close them, add an escaped quote and open them again, which gives 'night'\''s
    // build'. The version would otherwise be run as a command.
    config.buildName = "night's build";
    config.buildVersion = "$(reboot)";
    config.winLaunchPath = "C:\\romp\\room.exe";
    config.GetUploadCommandWin();
    for (const char* line :
         {"romp-fleet pack-build --name romp --build-version 2.1 --build-root . --operating-system LINUX --region "
          "ap-southeast-1",
          "romp-fleet pack-build --name 'night'\\''s build' --build-version '$(reboot)' --build-root . "
          "--operating-system WINDOWS_2012 --region ap-southeast-1",
          "Launch path: bin/romp-room", "Launch parameter: -IsLocal", "Launch path: C:\\romp\\room.exe"}) {
        EXPECT_EQ(device.Logged(line), 1) << line;
    }
    EXPECT_EQ(config.GetLinuxLaunchParameter(), "-IsLocal");
}

TEST_F(ServerBuild, TheSetupLaysTheEnvironmentAndTheBackEndOverTheOtherSettings) {
    ServerBuildSetup setup;
    // `roomServer` already has an entry of its own, which shows that the set-up merges into a
    // section and does not replace it.
    setup.settings = Json::Parse(R"({"roomServer": {"maxMinutesOfIdle": 5}, "door": {"freeWrongCredentials": 1}})");
    setup.enviroment = Enviroment::TEST;
    setup.SetGameliftServerBuild();
    EXPECT_EQ(setup.settings, Json::Parse(R"({"roomServer": {"maxMinutesOfIdle": 5, "enviroment": "TEST"},
                                              "door": {"freeWrongCredentials": 1},
                                              "hosting": {"currServer": "GAMELIFT"}})"));
    // Runs on the settings the first set-up left behind, so TEST and GAMELIFT must be overwritten
    // by the new values.
    setup.enviroment = Enviroment::PRODUCTION;
    setup.SetLocalVantorBuild();
    EXPECT_EQ(setup.settings["roomServer"]["enviroment"], "PRODUCTION");
    EXPECT_EQ(setup.settings["hosting"]["currServer"], "VANTOR");
}

}  // namespace
}  // namespace game::hosting
