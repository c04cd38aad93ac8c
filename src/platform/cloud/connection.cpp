/*
 * Runs the shared connection from the Receive phase: it opens a link when one is wanted, reads
 * frames, watches for silence and reports failures. A request stays in one queue from Send until
 * it is answered, withdrawn or failed. Drop marks the queue as unsent and fails the requests that
 * have a deadline; Establish transmits what is left once the greeting is answered. Callbacks run
 * only from OnPhase, never inside Send.
 */
#include "platform/cloud/connection.h"

#include <algorithm>

#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/transport/connector.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::cloud {
namespace {

// Greetings and pings share one id that no call has.
constexpr Connection::RequestId kPulseId = -1;
constexpr double kPingAfter = 10;
constexpr double kFirstRetry = 0.5;
constexpr double kSlowestRetry = 8;

}  // namespace

Connection& Connection::Instance() {
    return Service<Connection>();
}

Connection::Connection() : jitter(Time::Utc().time_since_epoch().count()) {}
// Defined here because the unique_ptr needs the complete Link, which the header only declares.
Connection::~Connection() = default;

void Connection::SetEndpoint(Endpoint server) {
    if (server == endpoint) return;
    endpoint = std::move(server);
    if (link) Drop("The server has changed.");
    // After Drop, which would otherwise leave a delay before the new server is tried.
    retryAt = 0;
}

void Connection::GoOnline() {
    offline = false;
    wanted = true;
    retryAt = 0;
}

void Connection::GoOffline() {
    offline = true;
    Drop("The game is offline.");
}

Connection::RequestId Connection::Send(std::string method, Json arguments, OnAnswer onAnswer) {
    return Send(std::move(method), std::move(arguments), std::move(onAnswer), {});
}

Connection::RequestId Connection::Send(std::string method, Json arguments, OnAnswer onAnswer, const Options& options) {
    // The token is fixed now, so a request that waits for a reconnect still goes out in the name
    // of whoever made it.
    Request request{.id = ++lastId, .token = options.token.value_or(token), .onAnswer = std::move(onAnswer)};
    request.frame = Encode(RequestFrame{request.id, std::move(method), request.token, std::move(arguments)});
    // A failed request is queued all the same. Transmit skips it and ReportFailures delivers the
    // error in a Receive phase.
    if (request.frame.size() > kMaxRequestSize) request.failure = Error{ErrorCode::TooLarge, "The value is too large."};
    if (!options.untilAnswered) {
        request.deadline = Time::Real() + kCallTimeout;
        if (offline) request.failure = Error{ErrorCode::Unavailable, "The game is offline."};
        // Somebody is waiting for this one.
        retryAt = 0;
    }
    wanted = true;
    if (connected) Transmit(request);
    requests.push_back(std::move(request));
    return lastId;
}

bool Connection::Withdraw(RequestId id) {
    return std::erase_if(requests, [id](const Request& request) { return request.id == id && !request.sent; }) > 0;
}

void Connection::SetToken(std::string newToken) {
    if (newToken == token) return;
    token = std::move(newToken);
    onTokenChanged();
}

void Connection::OnPhase(Phase phase) {
    if (phase != Phase::Receive) return;
    // A drop made between phases is announced before a new link can open, so subscribers do not
    // miss it.
    AnnounceState();
    if (!link && wanted && !offline && Time::Real() >= retryAt) Open();
    ReceiveAll();
    if (link) CheckPulse();
    AnnounceState();
    // Last, so that subscribers know of a lost connection before the callbacks get their errors.
    ReportFailures();
}

void Connection::Open() {
    Connector* connector = Runtime::Current().FindService<Connector>();
    if (!connector || endpoint.host.empty()) return Drop("There is no server to connect to.");
    link = connector->Open(endpoint);
    link->Send(Encode(RequestFrame{.id = kPulseId, .method = method::kHello, .arguments = kProtocolVersion}));
    // The greeting is timed like a ping: without any frame within kCallTimeout, CheckPulse drops
    // the link.
    silentSince = Time::Real();
}

void Connection::Drop(const std::string& reason) {
    // Logged once per outage: retryDelay is zero only until the first failure after a good
    // connection.
    if (link && (connected || retryDelay == 0)) Log::Info("No connection to the back-end: {}", reason);
    link.reset();
    connected = false;
    // Repeated failures give 0.5, 1, 2, 4 and then 8 seconds. Establish sets it back to zero.
    retryDelay = std::clamp(2 * retryDelay, kFirstRetry, kSlowestRetry);
    // Spread out, so that a restarted server is not met by everybody at once.
    retryAt = Time::Real() + retryDelay * jitter.Range(0.5f, 1.f);
    for (Request& request : requests) {
        // Requests without a deadline stay queued, and Establish sends them again.
        request.sent = false;
        if (request.deadline && !request.failure) request.failure = Error{ErrorCode::Unavailable, reason};
    }
}

void Connection::Transmit(Request& request) {
    if (request.failure) return;
    link->Send(request.frame);
    request.sent = true;
}

void Connection::ReceiveAll() {
    while (link) {
        const std::optional<std::string> frame = link->Receive();
        if (!frame) break;
        heardAt = Time::Real();
        silentSince.reset();
        try {
            Dispatch(DecodeServerFrame(*frame));
        } catch (const Failure& failure) {
            Drop(failure.what());
        }
    }
    // Asked only after the frames are read, so what arrived before the close is still dispatched.
    if (const auto reason = link ? link->CloseReason() : std::nullopt) Drop(*reason);
}

void Connection::Dispatch(ServerFrame frame) {
    if (frame.topic) return onPush(*frame.topic, frame.value);
    // Until the connection is established, the first frame that is not a push counts as the answer
    // to the greeting.
    if (!connected) return frame.error ? Drop(frame.error->message) : Establish();

    const auto found = std::ranges::find(requests, frame.id, &Request::id);
    // Answers to pings end here, as request ids start at 1, and so do answers to calls that have
    // already timed out.
    if (found == requests.end()) return;
    // Taken out of the queue before its callback runs, since the callback may call Send and change
    // the queue.
    const Request request = std::move(*found);
    requests.erase(found);
    if (!frame.error) return Finish(request, std::move(frame.value));

    // A refusal of an earlier token says nothing about the user who is signed in now.
    if (frame.error->code == ErrorCode::BadToken && request.token == token) onTokenRefused();
    Finish(request, *frame.error);
}

void Connection::Establish() {
    connected = true;
    retryDelay = 0;
    // Before the announcement: a handler's Send transmits at once and would otherwise overtake
    // older requests.
    for (Request& request : requests) Transmit(request);
    AnnounceState();
}

void Connection::CheckPulse() {
    // With the last frame at second 100, a ping leaves after 110 and the link is dropped after 120
    // if nothing has come.
    if (silentSince) {
        if (Time::Real() - *silentSince > kCallTimeout) Drop("The server does not answer.");
    } else if (Time::Real() - heardAt > kPingAfter) {
        link->Send(Encode(RequestFrame{.id = kPulseId, .method = method::kPing}));
        silentSince = Time::Real();
    }
}

void Connection::ReportFailures() {
    std::vector<Request> failed;
    for (auto request = requests.begin(); request != requests.end();) {
        if (!request->failure && request->deadline && Time::Real() >= *request->deadline) {
            request->failure = Error{ErrorCode::Timeout, "The server does not answer."};
        }
        if (request->failure) {
            failed.push_back(std::move(*request));
            request = requests.erase(request);
        } else {
            ++request;
        }
    }
    // The callbacks run after the loop because they may add requests, which would invalidate its
    // iterator.
    for (const Request& request : failed) Finish(request, *request.failure);
}

void Connection::Finish(const Request& request, const Result<Json>& result) {
    if (request.onAnswer) Guard("a cloud answer", [&] { request.onAnswer(result); });
}

void Connection::AnnounceState() {
    if (std::exchange(announced, connected) != connected) onConnectedChanged(connected);
}

}  // namespace platform::cloud
