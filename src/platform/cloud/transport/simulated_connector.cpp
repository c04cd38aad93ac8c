/*
 * Carries links and downloads as packets over the simulated transport. PacketLink holds messages
 * back until the transport connects, then sends them in order, and its callbacks fill the queue
 * that Receive empties. PacketTransfer sits on such a link and does its work when TakeResult is
 * polled: the first packet gives the status and size, the rest the body.
 */
#include "platform/cloud/transport/simulated_connector.h"

#include <deque>
#include <sstream>

#include "platform/cloud/protocol/messages.h"
#include "platform/net/transport/transport.h"

namespace platform::cloud {
namespace {

class PacketLink final : public Link, public Referable {
public:
    // The target goes in as the first unsent message, so it leaves ahead of whatever Send queues
    // before the connection stands.
    PacketLink(const Endpoint& server, std::string target) : unsent{std::move(target)} {
        transport.onClientConnected.Subscribe(this, [this] {
            for (std::string& message : std::exchange(unsent, {})) Send(std::move(message));
        });
        transport.onClientData.Subscribe(this,
                                         [this](net::ByteView packet) { received.emplace_back(net::AsText(packet)); });
        transport.onClientDisconnected.Subscribe(this, [this] { closed = true; });
        transport.Connect(server.host, server.port);
    }

    ~PacketLink() override { transport.Disconnect(); }

    void Send(std::string message) override {
        if (transport.IsConnected()) {
            transport.ClientSend(net::AsBytes(message));
        } else {
            unsent.push_back(std::move(message));
        }
    }

    std::optional<std::string> Receive() override {
        if (received.empty()) return std::nullopt;
        std::string message = std::move(received.front());
        received.pop_front();
        return message;
    }

    std::optional<std::string> CloseReason() override {
        if (!closed || !received.empty()) return std::nullopt;
        return "The server cannot be reached.";
    }

private:
    net::Transport transport{{.maxPacket = kMaxAnswerSize, .maxQueue = kMaxBacklog}};
    std::vector<std::string> unsent;
    std::deque<std::string> received;
    bool closed = false;
};

class PacketTransfer final : public Transfer {
public:
    explicit PacketTransfer(const WebRequest& request)
        : link(request.server, request.target), sizeLimit(request.sizeLimit) {}

    // Grows only when TakeResult drains the link, so a caller that asks for the bytes first sees
    // new ones a poll later.
    std::size_t BytesReceived() override { return response.body.size(); }

    std::optional<Result<WebResponse>> TakeResult() override {
        while (const auto packet = link.Receive()) {
            if (response.status == 0) {
                // "200 5" gives status 200 and size 5, and the pieces "he" and "llo" then complete
                // the body. After "404 0" it is complete at once.
                std::istringstream(*packet) >> response.status >> size;
            } else {
                response.body += *packet;
            }
        }
        // The announced size is enough to refuse a download before its body is whole. Completion
        // is tested ahead of CloseReason, so a server that closes right after the last piece has
        // still answered.
        if (size > sizeLimit) return Error{ErrorCode::TooLarge, "The download is too large."};
        if (response.status != 0 && response.body.size() == size) return std::move(response);
        if (const auto reason = link.CloseReason()) return Error{ErrorCode::Unavailable, *reason};
        return std::nullopt;
    }

private:
    PacketLink link;
    std::size_t sizeLimit;
    std::size_t size = 0;
    WebResponse response;
};

}  // namespace

std::unique_ptr<Link> SimulatedConnector::Open(const Endpoint& server) {
    return std::make_unique<PacketLink>(server, kLiveTarget);
}

std::unique_ptr<Transfer> SimulatedConnector::Get(const WebRequest& request) {
    return std::make_unique<PacketTransfer>(request);
}

}  // namespace platform::cloud
