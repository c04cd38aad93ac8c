// The optional login to the master server, on which its chat and matchmaking build. The game's screens do without it.
#pragma once

#include "game/hosting/link/vantor_module.h"

namespace game::hosting {

struct UserContainer {
    std::string uniqueId;
    std::string username;
    ConnectionId connectionId = 0;
};

class ServerAuthentication final : public VantorModule {
public:
    bool EnforceAuthentication = true;  // only the one account may log in
    std::string AllowedAccountName;
    std::string AllowedAccountPassword;

    // In the order of their logins, one to a connection.
    std::vector<UserContainer> registeredUsers;

    const UserContainer* GetUserByConnection(ConnectionId connection) const;

private:
    void Initialize(VantorServer& server, ModuleManager&) override;
    void HandleLogin(const VantorNetworkMessage& received, const LoginMsg& login);
    void LogOut(ConnectionId connection);
};

class ClientAuthentication final : public VantorModule {
public:
    std::string uniqueID;
    std::string loginResponse;
    bool loginSucessful = false;

    void SendLoginMsg(std::string name, std::string password);

private:
    void Initialize(VantorClient& endpoint, ModuleManager&) override { client = endpoint; }
    void OnLoginReply(const std::optional<VantorNetworkMessage>& reply);

    Ref<VantorClient> client;
};

}  // namespace game::hosting
