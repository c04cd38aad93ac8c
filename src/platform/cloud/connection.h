// The device's one live connection to the back-end, which every service's client shares. It opens on first use and
// reopens by itself. Requests reach the server in the order in which they were made.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/protocol/endpoint.h"
#include "platform/cloud/protocol/result.h"
#include "platform/engine/event.h"
#include "platform/engine/future.h"
#include "platform/engine/json_mapping.h"
#include "platform/engine/random.h"
#include "platform/engine/system.h"

namespace platform::cloud {

class Link;
struct ServerFrame;

// What every cloud call returns: `Result<T> result = co_await call;` or `call.Then(this, callback)`.
template <class T = Done>
using Answer = Future<Result<T>>;

inline constexpr double kCallTimeout = 10;  // real seconds

// Reads a call's value as a T. One of another shape is an Invalid error.
template <class T>
Result<T> ReadResult(const Result<Json>& result) {
    if (!result) return result.GetError();
    try {
        return FromJson<T>(*result, "the server's answer");
    } catch (const JsonError& error) {
        return Error{ErrorCode::Invalid, error.what()};
    }
}

class Connection final : public System {
public:
    using RequestId = std::int64_t;
    using OnAnswer = std::function<void(const Result<Json>&)>;

    struct Options {
        std::optional<std::string> token;  // who asks; the signed-in user when left out
        bool untilAnswered = false;        // never times out, and is sent again after a reconnect
    };

    static Connection& Instance();

    Connection();
    ~Connection() override;

    // The back-end of every service, downloads included. It starts as the default one on loopback. Set it before
    // the first use of Auth or Database, which then load what they have stored for that server.
    void SetEndpoint(Endpoint server);
    const Endpoint& GetEndpoint() const { return endpoint; }

    // Keeps it open from now on, as any call does.
    void Want() { wanted = true; }
    // Connects now, without waiting for the next retry.
    void GoOnline();
    // Closes, after what was already asked has left. Until GoOnline, calls fail and writes wait in their queue.
    void GoOffline();
    bool IsConnected() const { return connected; }
    Event<bool> onConnectedChanged;

    // Calls a method of one of the back-end's services.
    template <class T = Done>
    Answer<T> Call(std::string method, Json arguments = {}) {
        Answer<T> answer;
        Send(std::move(method), std::move(arguments),
             [answer](const Result<Json>& result) { answer.Resolve(ReadResult<T>(result)); });
        return answer;
    }
    // The form beneath it. `onAnswer` runs once, in a later Receive phase, in order with the pushes.
    RequestId Send(std::string method, Json arguments, OnAnswer onAnswer);
    RequestId Send(std::string method, Json arguments, OnAnswer onAnswer, const Options& options);
    // Takes back a request that is waiting for the connection; false when it is on its way.
    bool Withdraw(RequestId id);

    // What the server sends unasked: a topic and its data.
    Event<const std::string&, const Json&> onPush;

    // The signed-in user's token, or empty. Auth keeps it.
    void SetToken(std::string newToken);
    const std::string& Token() const { return token; }
    Event<> onTokenChanged;
    Event<> onTokenRefused;

    void OnPhase(Phase phase) override;

private:
    struct Request {
        RequestId id = 0;
        std::string frame;
        std::string token;
        OnAnswer onAnswer;
        std::optional<double> deadline;
        std::optional<Error> failure;  // waiting to be reported
        bool sent = false;
    };

    void Open();
    void Drop(const std::string& reason);
    void Transmit(Request& request);
    void ReceiveAll();
    void Dispatch(ServerFrame frame);
    void Establish();
    void CheckPulse();
    void ReportFailures();
    static void Finish(const Request& request, const Result<Json>& result);
    void AnnounceState();

    Endpoint endpoint;
    std::string token;
    std::unique_ptr<Link> link;
    std::deque<Request> requests;
    RequestId lastId = 0;
    RandomStream jitter;
    double retryAt = 0;
    double retryDelay = 0;
    double heardAt = 0;
    std::optional<double> silentSince;  // when a greeting or a ping went out that nothing has followed
    bool wanted = false;
    bool offline = false;
    bool connected = false;
    bool announced = false;
};

}  // namespace platform::cloud
