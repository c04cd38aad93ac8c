// Makes a device a phone, a room server or the master server, from its settings and its command line.
#pragma once

#include "game/foundation/singleton.h"

namespace game::hosting {

class VantorServer;

class BuildSetup final : public SingletonDataClass<BuildSetup> {
public:
    BuildSetup();

    // A phone reaches the room back-end of its settings.
    void SetupClientBuild();
    // After the room services. With -IsLocal the room of the command line is open when it returns, or it has thrown.
    // Without, it waits for a game session of the cloud.
    void SetupServerBuild();
    // It is listening when this returns, or this has thrown.
    VantorServer& SetupMasterServer() const;
    // The master's endpoint and every module of the settings, on `root`. It listens once its module manager is set
    // up. Throws std::invalid_argument on settings that give it no room.
    VantorServer& AddMasterServer(Object& root) const;

    // Starts or stops the link to the master, on a device that has one.
    void SetVantorClient(bool isActive) const;

private:
    Ref<Object> vantorClient;
};

}  // namespace game::hosting
