// The back-end as a process: its sockets on one thread, its hub and store on another, slow work on others still.
// While the hub waits for the disk, new requests gather, and they then share the next commit; on a store on a server,
// they are handled meanwhile.
#pragma once

#include <array>
#include <mutex>
#include <string>

#include "backend/backend.h"
#include "backend/server/web_server.h"
#include "backend/server/worker.h"
#include "platform/cloud/protocol/endpoint.h"

namespace backend {

// The section "backend" of the settings file. Relative files and folders are in the data folder.
struct ServerSettings {
    std::string address;
    std::uint16_t port = 0;
    bool tlsOnLoopback = false;
    std::string certificate;  // self-signed when left out
    std::string privateKey;
    std::string configFile;
    std::string packFolder;
    std::int64_t wifiOnlyAbove = 0;  // bytes; a larger pack waits for wifi unless the player allows mobile data
    // A PostgreSQL server's connection (a URL or key=value pairs); the store is a file in the data folder when left
    // out. Give a password in the client library's password file rather than here.
    std::string postgres;
    Limits limits;
};
BOOST_DESCRIBE_STRUCT(ServerSettings, (),
                      (address, port, tlsOnLoopback, certificate, privateKey, configFile, packFolder, wifiOnlyAbove,
                       postgres, limits))

// Each connection takes a descriptor, and a process usually starts with a limit of a thousand.
void RaiseDescriptorLimit();

class Server {
public:
    // It listens once this returns. Throws when it cannot. A node that is `poolOnly` answers only its room servers.
    Server(const ServerSettings& settings, const std::filesystem::path& dataFolder, bool poolOnly = false);
    ~Server();

    // Where it listens, with the fingerprint for clients to pin when it uses TLS.
    const Endpoint& Address() const { return address; }
    // Where the processes of its own machine reach it.
    Endpoint LocalAddress() const;
    // Serves, with that fleet, until the process is asked to end.
    void Run(FleetOptions fleet);

private:
    // What the sockets tell the hub, in their order.
    struct Incoming {
        enum class Kind { Open, Frame, Close } kind;
        SessionId session = 0;
        std::string text;  // the frame, or the peer that opened
    };

    WebServer::Handlers MakeHandlers();
    void Offload(Worker::Task work, Worker::Task then);
    void Tell(Incoming incoming);
    // On the hub's thread: all that has come in, with each run of frames handled together.
    void TakeIncoming();

    Backend backend;
    std::optional<TlsFiles> tls;
    WebServer web;
    Endpoint address;
    // With requests waiting, they are handled while the store makes the last ones durable; the batch after them
    // delivers the answers, so none waits for a batch that may never come.
    Worker hubThread{[this] { web.Deliver(backend.hub.Commit(hubThread.HasWaiting())); }};
    Worker siteThread;
    std::array<Worker, 2> slowThreads;
    std::size_t jobsStarted = 0;
    std::mutex incomingMutex;
    std::vector<Incoming> incoming;
};

}  // namespace backend
