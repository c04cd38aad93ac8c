// A bare manager for trying out a connection: its server answers each MyCustomMessage, to the sender alone.
#pragma once

#include "game/room/messages/room_messages.h"
#include "platform/net/session/network_manager.h"

namespace game::devtools {

class CustomNetworkManager : public NetworkManager {
protected:
    void OnStartServer() override {
        NetworkServer::Instance().RegisterHandler<MyCustomMessage>(
            this, [](NetworkConnection& sender, const MyCustomMessage& message) {
                Log::Info("Receive {} from{}", ToJson(message).Dump(), sender.connectionId);
                sender.Send(MyCustomMessage{"reply only you", "hello"});
            });
    }
};

}  // namespace game::devtools
