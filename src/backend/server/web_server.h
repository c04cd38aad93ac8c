// The back-end's one port: WebSocket for the live connection and HTTP for the rest, under TLS or in the clear.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/limits.h"
#include "backend/traffic.h"

namespace backend {

// Both in PEM form.
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

class WebServer {
public:
    // They are called on the thread that runs the server, and must not block.
    struct Handlers {
        std::function<void(SessionId, std::string peer)> onOpen;
        std::function<void(SessionId, std::string frame)> onFrame;
        std::function<void(SessionId)> onClose;
        // `respond` may be called from any thread.
        std::function<void(std::string target, std::function<void(Page)> respond)> onGet;
    };

    // Port 0 picks a free one. Throws std::runtime_error when it cannot listen, or cannot use the TLS files. Of the
    // limits it keeps that on connections for each address: one more is closed at once, and in the clear it is first
    // told why.
    WebServer(const std::string& address, std::uint16_t port, const std::optional<TlsFiles>& tls, const Limits& limits,
              Handlers handlers);
    ~WebServer();

    std::uint16_t Port() const;
    // Serves until the process gets SIGINT or SIGTERM.
    void Run();
    // From any thread. A client is read from only while few of its frames, and few bytes of them, wait for their
    // answer, and is dropped when it leaves too much unread.
    void Deliver(std::vector<Outgoing> batch);

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace backend
