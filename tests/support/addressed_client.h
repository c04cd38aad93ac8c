// A client of a real romp-cloud in the clear, from an address of this machine's choosing: any of 127.0.0.0/8 stands
// for a peer of its own. It blocks, and neither retries nor reconnects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/protocol/endpoint.h"
#include "platform/cloud/protocol/messages.h"
#include "support/loopback_web_socket.h"

namespace support {

using namespace platform;

class AddressedClient {
public:
    // Connects from `from` and asks for the live connection. Throws when it cannot connect at all. With a small
    // `receiveBuffer`, what it leaves unread stays with the server rather than in this machine's buffers.
    AddressedClient(const cloud::Endpoint& server, const std::string& from, int receiveBuffer = 0);

    // Whether the server took the connection; when it did not, what it answered instead.
    bool IsLive() const { return socket.IsLive(); }
    const std::string& Refusal() const { return socket.Refusal(); }

    // Requests are numbered from 1.
    std::int64_t Send(const std::string& method, Json arguments = {});
    // The answer to the last request, passing over pushes. Throws when the connection ends first.
    cloud::ServerFrame Await();
    // The answers to all the requests sent since the last of these, in the order they came.
    std::vector<cloud::ServerFrame> AwaitAll();
    // Throws a Failure when the answer is an error.
    Json Call(const std::string& method, Json arguments = {});
    // "ok", or the name of the error.
    std::string Outcome(const std::string& method, Json arguments = {});
    // The error's message, or empty.
    std::string ErrorOf(const std::string& method, Json arguments = {});
    // Reads until the server ends the connection, or says nothing for a while, which returns false.
    bool WaitForEnd();
    // As a new anonymous user, whose id it returns.
    std::string SignIn();

    std::string token;

private:
    // A whole frame's payload, or none when the connection has ended.
    std::optional<std::string> ReadFrame();

    LoopbackWebSocket socket;
    std::int64_t lastId = 0;
    std::int64_t awaitedId = 0;  // the last request whose answer has come
};

}  // namespace support
