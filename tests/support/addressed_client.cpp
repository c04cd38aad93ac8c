/*
 * Sends numbered requests over a blocking loopback WebSocket and reads the answers. `lastId` is
 * the newest request and `awaitedId` the newest one answered, and waiting ends when they meet.
 * Call, Outcome and ErrorOf each send one request, wait for it, and give the answer as a value, a
 * name or a message.
 */
#include "support/addressed_client.h"

#include <stdexcept>

#include "platform/cloud/protocol/accounts.h"
#include "platform/engine/json_mapping.h"

namespace support {
namespace {

constexpr int kPatienceMs = 20'000;

}  // namespace

AddressedClient::AddressedClient(const cloud::Endpoint& server, const std::string& from, int receiveBuffer)
    : socket(from, server, receiveBuffer) {}

std::int64_t AddressedClient::Send(const std::string& method, Json arguments) {
    const std::string frame = Encode(cloud::RequestFrame{++lastId, method, token, std::move(arguments)});
    if (!socket.Send(LoopbackWebSocket::kBinary, frame)) throw std::runtime_error("the server closed the connection");
    return lastId;
}

cloud::ServerFrame AddressedClient::Await() {
    std::vector<cloud::ServerFrame> answers = AwaitAll();
    // A request must still be unanswered, as it is right after Send, or the list is empty and has
    // no last element. Answers to earlier requests are dropped here; AwaitAll keeps them.
    return std::move(answers.back());
}

std::vector<cloud::ServerFrame> AddressedClient::AwaitAll() {
    std::vector<cloud::ServerFrame> answers;
    // With 3 answered and 4 and 5 sent, this gathers two answers. With nothing outstanding it
    // returns an empty list without reading.
    while (awaitedId < lastId) {
        const std::optional<std::string> payload = ReadFrame();
        if (!payload) throw std::runtime_error("the connection ended before the answer came");
        cloud::ServerFrame frame = cloud::DecodeServerFrame(*payload);
        // A frame with a topic is a push, which answers no request and so must not move
        // `awaitedId`.
        if (frame.topic) continue;
        awaitedId = std::max(awaitedId, frame.id);
        answers.push_back(std::move(frame));
    }
    return answers;
}

Json AddressedClient::Call(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    cloud::ServerFrame frame = Await();
    if (frame.error) throw cloud::Failure(frame.error->code, frame.error->message);
    return std::move(frame.value);
}

std::string AddressedClient::Outcome(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    const cloud::ServerFrame frame = Await();
    return frame.error ? EnumName(frame.error->code) : "ok";
}

std::string AddressedClient::ErrorOf(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    const cloud::ServerFrame frame = Await();
    return frame.error ? frame.error->message : "";
}

std::string AddressedClient::SignIn() {
    const auto signedIn = FromJson<cloud::SignedIn>(Call(cloud::method::kSignInAnonymously));
    // Send puts the token into each request from here on, so later calls are made as this user.
    token = signedIn.token;
    return signedIn.user.id;
}

bool AddressedClient::WaitForEnd() {
    for (;;) {
        // Fill fails both on an ended connection and after 5 seconds of silence, and HasEnded
        // tells the two apart. Each arrival starts the wait anew.
        if (!socket.Fill(kPatienceMs / 4)) return socket.HasEnded();
        while (socket.TakeFrame()) continue;
    }
}

std::optional<std::string> AddressedClient::ReadFrame() {
    for (;;) {
        // One read can bring several frames, so those at hand are used up before the socket is
        // waited on again.
        while (auto frame = socket.TakeFrame()) {
            if (frame->opcode == LoopbackWebSocket::kClose) return std::nullopt;
            if (frame->opcode == LoopbackWebSocket::kText || frame->opcode == LoopbackWebSocket::kBinary) {
                return std::move(frame->payload);
            }
            // a ping or a pong
        }
        // Silence for 20 seconds counts as an ended connection, so a test fails rather than hangs.
        if (!socket.Fill(kPatienceMs)) return std::nullopt;
    }
}

}  // namespace support
