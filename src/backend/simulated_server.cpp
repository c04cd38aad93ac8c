/*
 * Serves the back-end to other devices over a net transport. A connection that sends the live
 * target becomes a session of the hub, and its later packets go there; any other packet from a
 * connection that is not live asks for a page. Before each network flush the game sessions are
 * advanced, the hub's output is sent and every running download moves on by one piece.
 */
#include "backend/simulated_server.h"

namespace backend {
namespace {

constexpr std::size_t kDownloadBytesPerFrame = 32 << 10;

}  // namespace

SimulatedServer::SimulatedServer(BackendOptions options, std::uint16_t port) : backend(std::move(options)) {
    transport.onServerData.Subscribe(this, &SimulatedServer::OnPacket);
    transport.onServerDisconnected.Subscribe(this, &SimulatedServer::OnDisconnected);
    transport.Listen(port, net::kAnyAddress);
    net::Network::Instance().beforeFlush.Subscribe(this, [this] {
        if (backend.gameSessions) backend.gameSessions->Tick();
        SendAnswers();
        SendDownloads();
    });
}

void SimulatedServer::OnPacket(net::ConnectionId connection, net::ByteView packet) {
    const std::string_view text = net::AsText(packet);
    if (live.contains(connection)) {
        backend.hub.Receive(connection, text);
    } else if (text == kLiveTarget) {
        live.insert(connection);
        backend.hub.Open(connection, transport.AddressOf(connection));
    } else {
        const Page page = backend.site.Get(text);
        // The status and the body's size go ahead of the body: "ok" and its newline make the
        // health page's header "200 3".
        transport.ServerSend(connection, net::AsBytes(fmt::format("{} {}", page.status, page.body->size())));
        // A new request on the same connection replaces the download that was under way.
        downloads[connection] = {page};
    }
}

void SimulatedServer::OnDisconnected(net::ConnectionId connection) {
    live.erase(connection);
    downloads.erase(connection);
    backend.hub.Close(connection);
}

void SimulatedServer::SendAnswers() {
    for (const Outgoing& outgoing : backend.hub.Commit()) {
        const auto connection = static_cast<net::ConnectionId>(outgoing.session);
        if (outgoing.kind == Outgoing::Kind::Close) {
            transport.ServerDisconnect(connection);
        } else {
            transport.ServerSend(connection, net::AsBytes(outgoing.frame));
        }
    }
}

void SimulatedServer::SendDownloads() {
    for (auto& [connection, download] : downloads) {
        // A body of 70,000 bytes leaves as 32,768, 32,768 and 4,464 bytes over three flushes.
        // After that `sent` equals the size, for which substr gives an empty piece.
        const auto piece = std::string_view(*download.page.body).substr(download.sent, kDownloadBytesPerFrame);
        if (piece.empty()) continue;
        transport.ServerSend(connection, net::AsBytes(piece));
        download.sent += piece.size();
    }
}

}  // namespace backend
