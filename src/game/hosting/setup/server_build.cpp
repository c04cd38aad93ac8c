/*
 * Writes the settings overrides of a server build and composes the command line that packs it.
 * Both build setters run SetupEnviroment first and then differ only in the back-end they put under
 * "hosting". On the upload side the two logging methods rest on UploadCommand, which reads the
 * region from the settings at each call and only returns text.
 */
#include "game/hosting/setup/server_build.h"

#include "platform/cloud/protocol/game_sessions.h"

namespace game::hosting {
namespace {

// As a POSIX shell reads it: bare when it holds only safe characters, otherwise in single quotes.
std::string Quoted(const std::string& value) {
    // An empty value does not count as plain: bare, it would vanish and the next word would be
    // taken for the option's value. It comes out as ''.
    const bool plain = !value.empty() && std::ranges::all_of(value, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("._-/:+=@%,").find(c) != std::string_view::npos;
    });
    if (plain) return value;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// Copies the field as it is now; a later change of `enviroment` reaches the settings only through
// another call.
void ServerBuildSetup::SetupEnviroment() {
    settings["roomServer"]["enviroment"] = EnumName(enviroment);
}

void ServerBuildSetup::SetLocalVantorBuild() {
    SetupEnviroment();
    settings["hosting"]["currServer"] = EnumName(DedicatedServerType::VANTOR);
}

void ServerBuildSetup::SetGameliftServerBuild() {
    SetupEnviroment();
    settings["hosting"]["currServer"] = EnumName(DedicatedServerType::GAMELIFT);
}

std::string UploadCommand(const std::string& buildName, const std::string& buildVersion,
                          const std::string& operatingSystem) {
    const std::string region = Settings::Instance().Section<cloud::GameSessionSettings>("gameSessions").region;
    return fmt::format(
        "romp-fleet pack-build --name {} --build-version {} --build-root . --operating-system {} "
        "--region {}",
        Quoted(buildName), Quoted(buildVersion), operatingSystem, Quoted(region));
}

void UploadBuildConfig::GetUploadCommandWin() const {
    Log::Error("{}", UploadCommand(buildName, buildVersion, kWindowsBuild));
    Log::Error("Launch path: {}", winLaunchPath);
    Log::Error("Launch parameter: {}", winLaunchParameter);
}

void UploadBuildConfig::GetUploadCommandLinux() const {
    Log::Error("{}", GetUploadLinuxCommand());
    Log::Error("Launch path: {}", GetLinuxLaunchPath());
    Log::Error("Launch parameter: {}", GetLinuxLaunchParameter());
}

std::string UploadBuildConfig::GetUploadLinuxCommand() const {
    return UploadCommand(buildName, buildVersion, kLinuxBuild);
}

std::string UploadBuildConfig::GetLinuxLaunchPath() const {
    return linuxLaunchPath;
}

std::string UploadBuildConfig::GetLinuxLaunchParameter() const {
    return linuxLaunchParameter;
}

}  // namespace game::hosting
