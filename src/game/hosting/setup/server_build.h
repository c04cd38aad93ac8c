// The developer's tools for a server build: its settings, and the command that packs it for the fleet's hosts. See
// docs/game-sessions.md.
#pragma once

#include "game/hosting/setup/hosting_settings.h"

namespace game::hosting {

// Lays over the settings of a server build which back-end its rooms serve and which remote configuration they load.
class ServerBuildSetup {
public:
    Enviroment enviroment = Enviroment::PRODUCTION;
    Json settings = Json::Members{};  // as written to the build's settings file

    // Its rooms load the test configuration in TEST.
    void SetupEnviroment();
    // And they are started by a master.
    void SetLocalVantorBuild();
    // And they are game sessions of the fleet.
    void SetGameliftServerBuild();
};

// The section "uploadBuild" of the settings: what the packing command names a build, and how a host starts it.
struct UploadBuildConfig {
    static UploadBuildConfig Current() { return Settings::Instance().Section<UploadBuildConfig>("uploadBuild"); }

    std::string buildName;
    std::string buildVersion;
    std::string winLaunchPath;
    std::string winLaunchParameter;
    std::string linuxLaunchPath;
    std::string linuxLaunchParameter;

    // Each logs the command line and then how a host launches the build, as errors so that a quiet log shows them.
    void GetUploadCommandWin() const;
    void GetUploadCommandLinux() const;
    std::string GetUploadLinuxCommand() const;
    std::string GetWinLaunchPath() const { return winLaunchPath; }
    std::string GetWinLaunchParameter() const { return winLaunchParameter; }
    std::string GetLinuxLaunchPath() const;
    std::string GetLinuxLaunchParameter() const;
};
BOOST_DESCRIBE_STRUCT(UploadBuildConfig, (),
                      (buildName, buildVersion, winLaunchPath, winLaunchParameter, linuxLaunchPath,
                       linuxLaunchParameter))

// The operating systems that the packing command takes.
inline constexpr char kWindowsBuild[] = "WINDOWS_2012";
inline constexpr char kLinuxBuild[] = "LINUX";

// The command line of `romp-fleet pack-build` for that build, in the deployment's region. Every value that a shell
// would read otherwise is quoted, so that it can be pasted; nothing here runs it.
std::string UploadCommand(const std::string& buildName, const std::string& buildVersion,
                          const std::string& operatingSystem);

}  // namespace game::hosting
