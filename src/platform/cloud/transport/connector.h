// The device's way to the outside: real sockets (sockets/web_connector.h) or the simulated network
// (simulated_connector.h).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/protocol/endpoint.h"
#include "platform/cloud/protocol/result.h"

namespace platform::cloud {

// A live connection that carries whole messages in order. Destroying it closes it, after what was sent has left.
class Link {
public:
    virtual ~Link() = default;

    // May be called at once: messages wait for the connection.
    virtual void Send(std::string message) = 0;
    virtual std::optional<std::string> Receive() = 0;
    // Why it closed or never opened. Empty until then, and while a received message is still waiting.
    virtual std::optional<std::string> CloseReason() = 0;
};

struct WebRequest {
    Endpoint server;
    bool tls = false;
    std::string target;  // such as "/config"
    std::size_t sizeLimit = 0;
};

struct WebResponse {
    int status = 0;
    std::string body;
};

// One HTTP GET under way. Destroying it abandons it.
class Transfer {
public:
    virtual ~Transfer() = default;

    virtual std::size_t BytesReceived() = 0;
    // Answers once, when it has ended.
    virtual std::optional<Result<WebResponse>> TakeResult() = 0;
};

// A service that the program provides: `runtime.Provide<Connector, WebConnector>()`. On a device without one, every
// cloud call fails as Unavailable.
class Connector {
public:
    virtual ~Connector() = default;

    virtual std::unique_ptr<Link> Open(const Endpoint& server) = 0;
    virtual std::unique_ptr<Transfer> Get(const WebRequest& request) = 0;
};

}  // namespace platform::cloud
