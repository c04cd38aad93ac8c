#include "game/hosting/modules/authentication.h"

#include "game/foundation/guid.h"
#include "game/foundation/secrets.h"
#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {

void ServerAuthentication::Initialize(VantorServer& server, ModuleManager&) {
    server.RegisterHandler<LoginMsg>(this, &ServerAuthentication::HandleLogin);
    server.transport.onServerDisconnected.Subscribe(this, &ServerAuthentication::LogOut);
}

const UserContainer* ServerAuthentication::GetUserByConnection(ConnectionId connection) const {
    const auto found = std::ranges::find(registeredUsers, connection, &UserContainer::connectionId);
    return found == registeredUsers.end() ? nullptr : &*found;
}

void ServerAuthentication::HandleLogin(const VantorNetworkMessage& received, const LoginMsg& login) {
    VantorLog::Info("[ServerAuthentication] - Login Received: {}", login.AccountName);
    const bool isAllowed =
        login.AccountName == AllowedAccountName && IsSameSecret(login.AccountPassword, AllowedAccountPassword);
    if (EnforceAuthentication && !isAllowed) return received.Reply(LoginResponseMsg{{CallbackStatus::Error}});

    LogOut(received.connectionId);
    const UserContainer user{NewGuid(), login.AccountName, received.connectionId};
    registeredUsers.push_back(user);
    LoginResponseMsg response{{CallbackStatus::Success}};
    if (EnforceAuthentication) response.UniqueID = user.uniqueId;
    received.Reply(response);
}

void ServerAuthentication::LogOut(ConnectionId connection) {
    std::erase_if(registeredUsers, [&](const UserContainer& user) { return user.connectionId == connection; });
}

void ClientAuthentication::SendLoginMsg(std::string name, std::string password) {
    client->Send(LoginMsg{.AccountName = std::move(name), .AccountPassword = std::move(password)},
                 {this, [this](const auto& reply) { OnLoginReply(reply); }});
}

void ClientAuthentication::OnLoginReply(const std::optional<VantorNetworkMessage>& reply) {
    const auto response = reply ? reply->ReadMessage<LoginResponseMsg>() : std::nullopt;
    if (!response || response->Status == CallbackStatus::Timeout) {
        return Log::Error("[ClientAuthentication] - Callback Error: Login attempt timed out");
    }
    if (response->Status != CallbackStatus::Success) {
        return Log::Error("[ClientAuthentication] - Callback Error: Login error");
    }
    loginSucessful = true;
    uniqueID = response->UniqueID.value_or("");
    loginResponse = "Login Successful!";
    VantorLog::Info("[ClientAuthentication] - Login Successful!");
}

}  // namespace game::hosting
