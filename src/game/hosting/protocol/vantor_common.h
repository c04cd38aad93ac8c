// What the master server's endpoint and its clients' have in common: the handlers, and the requests that await a reply.
#pragma once

#include <map>

#include "game/hosting/protocol/vantor_network_connection.h"

namespace game::hosting {

using VantorNetworkMessageDelegate = std::function<void(const VantorNetworkMessage&)>;

// Called exactly once, unless its owner is gone by then: with the reply, or with none after 30 seconds.
struct CallbackHandler {
    Ref<const Referable> owner;
    std::function<void(const std::optional<VantorNetworkMessage>&)> call;

    explicit operator bool() const { return static_cast<bool>(call); }
};

class VantorCommon : public Component {
public:
    static constexpr double kCallbackTimeout = 30;

    // Modules subscribe to its events too.
    Transport transport{{.maxPacket = kMaxVantorPacket}};

    template <std::derived_from<Message> T>
    static constexpr int GetId() {
        return kMessageId<T>;
    }
    // The packet's message id; none when it is too short to have one.
    static std::optional<MessageId> UnpackMessage(ByteView packet);

    // `handler`, a lambda or a member function of `owner`, takes (const VantorNetworkMessage&, const T&) and is not
    // called for a record that cannot be read. It replaces the one there was, and lasts as long as its owner.
    template <std::derived_from<Message> T, class Owner, class Handler>
    void RegisterHandler(Owner* owner, Handler handler) {
        SetHandler(GetId<T>(), *owner, [=](const VantorNetworkMessage& received) {
            const std::optional<T> message = received.ReadMessage<T>();
            if (!message) return;
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                std::invoke(handler, owner, received, *message);
            } else {
                handler(received, *message);
            }
        });
    }
    // Leaves a handler of another owner in place.
    template <std::derived_from<Message> T>
    void UnRegisterHandler(const Referable* owner) {
        std::erase_if(messageHandlers,
                      [&](const auto& entry) { return entry.first == GetId<T>() && entry.second.owner == owner; });
    }
    void ClearHandlers() { messageHandlers.clear(); }

protected:
    // Only an answer from connection `to` reaches the callback.
    template <std::derived_from<Message> T>
    Bytes PackRequest(ConnectionId to, const T& message, CallbackHandler callback = {}) {
        return PackVantor(message, callback ? AwaitReply(to, std::move(callback)) : 0);
    }

    void ReceiveOnClient(VantorNetworkConnection& connection, ByteView packet);
    // The callback id that the packet answered, when it was a reply.
    std::optional<int> ReceiveOnServer(VantorNetworkConnection& connection, ByteView packet);
    // To be called every frame. It expires one callback at most.
    virtual void CheckCallbackTimeouts();
    virtual bool TransportSend(ConnectionId to, ByteView packet) = 0;

    // The last callback id handed out.
    int callbackIdIndex = 0;

private:
    friend class VantorNetworkConnection;

    struct HandlerData {
        Ref<const Referable> owner;
        VantorNetworkMessageDelegate handle;
    };

    struct CallbackData {
        CallbackHandler callback;
        ConnectionId asked;
        double timeout;
    };

    void SetHandler(int id, const Referable& owner, VantorNetworkMessageDelegate handler);
    int AwaitReply(ConnectionId from, CallbackHandler callback);
    bool TakeReply(const VantorNetworkMessage& message);
    void Finish(int callbackId, const std::optional<VantorNetworkMessage>& reply);

    std::map<int, HandlerData> messageHandlers;
    std::map<int, CallbackData> callbacks;
};

}  // namespace game::hosting
