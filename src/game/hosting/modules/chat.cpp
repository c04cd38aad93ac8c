/*
 * Passes chat lines through the master server and gathers them as text on the client. The server
 * takes a line by value, so it can set the origin before sending it on. SendChatMsg adds nothing
 * to chatLog; a line gets there when the server sends it.
 */
#include "game/hosting/modules/chat.h"

#include "game/hosting/link/module_manager.h"
#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {

void ChatServer::Initialize(VantorServer& endpoint, ModuleManager& manager) {
    server = endpoint;
    authModule = manager.GetModule<ServerAuthentication>();
    endpoint.RegisterHandler<ChatMsg>(this, &ChatServer::Relay);
}

void ChatServer::Relay(const VantorNetworkMessage& received, ChatMsg line) const {
    VantorLog::Info("[ChatServer] - Received Chat Message.");
    // With no login module there is no account to name the sender by, so the origin goes out as
    // the client wrote it. With one, a line from a connection that has not logged in is dropped
    // without a reply.
    if (!authModule) {
        server->SendToAll(line);
    } else if (const UserContainer* sender = authModule->GetUserByConnection(received.connectionId)) {
        line.Origin = sender->username;
        for (const UserContainer& user : authModule->registeredUsers) server->SendToClient(user.connectionId, line);
    }
}

void ChatClient::Initialize(VantorClient& endpoint, ModuleManager&) {
    client = endpoint;
    endpoint.RegisterHandler<ChatMsg>(this, [this](const auto&, const ChatMsg& line) {
        VantorLog::Info("[VantorClient] - HandleChatMsg()");
        chatLog += fmt::format("{}: {}\n", line.Origin, line.Data);
    });
}

void ChatClient::SendChatMsg(std::string origin, std::string data) const {
    client->Send(ChatMsg{.Origin = std::move(origin), .Data = std::move(data)});
}

}  // namespace game::hosting
