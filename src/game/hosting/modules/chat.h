// The master server's optional chat relay.
#pragma once

#include "game/hosting/modules/authentication.h"

namespace game::hosting {

// Beside a login module, only those who are logged in take part, under their account names.
class ChatServer final : public VantorModule {
public:
    ChatServer() { AddOptionalDependency<ServerAuthentication>(); }

private:
    void Initialize(VantorServer& endpoint, ModuleManager& manager) override;
    void Relay(const VantorNetworkMessage& received, ChatMsg line) const;

    Ref<VantorServer> server;
    Ref<ServerAuthentication> authModule;
};

class ChatClient final : public VantorModule {
public:
    std::string chatLog;

    void SendChatMsg(std::string data) const { SendChatMsg("", std::move(data)); }
    void SendChatMsg(std::string origin, std::string data) const;

private:
    void Initialize(VantorClient& endpoint, ModuleManager&) override;

    Ref<VantorClient> client;
};

}  // namespace game::hosting
