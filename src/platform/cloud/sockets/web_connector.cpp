/*
 * Runs WebSocket links and HTTP downloads on one I/O thread, while their owners poll for results
 * without blocking. A SocketLink posts its work to a Channel, whose Read and Write coroutines own
 * the socket; messages and the reason for closing come back under a mutex. A SocketTransfer starts
 * RunTransfer and shares a Progress with it. Both kinds connect through the same Connect
 * overloads, plain or TLS, and hold the thread by shared pointer, so it outlives the connector
 * while any of them is left.
 */
#include "platform/cloud/sockets/web_connector.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include "platform/cloud/protocol/wire.h"

namespace platform::cloud {

namespace asio = boost::asio;
namespace beast = boost::beast;

class WebConnector::IoThread {
public:
    // Gives the last messages a moment to leave.
    ~IoThread() {
        // Without the guard, run() returns once nothing is pending. If that takes over a second,
        // stop() ends it, and the destructor of `running` then waits for the thread.
        work.reset();
        running.wait_for(std::chrono::seconds(1));
        io.stop();
    }

    // Declared first and so destroyed last, after `running` has joined the thread that uses it.
    asio::io_context io{1};

private:
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    // It must come after `work`: run() returns at once when the context has nothing to do.
    std::future<void> running = std::async(std::launch::async, [this] { io.run(); });
};

namespace {

namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using IoThread = WebConnector::IoThread;
using PlainStream = beast::tcp_stream;
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

// The callers have shorter time-outs of their own. This one ends what they have abandoned.
constexpr std::chrono::seconds kPatience{15};

std::string HostHeader(const Endpoint& server) {
    return Endpoint{server.host, server.port}.ToString();
}

std::string Explain(const boost::system::system_error& error) {
    if (error.code().category() == asio::error::get_ssl_category()) {
        return fmt::format("The server could not prove who it is ({}).", error.code().message());
    }
    return fmt::format("The server cannot be reached ({}).", error.code().message());
}

bool HasFingerprint(X509* certificate, const std::string& fingerprint) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    // The pin is compared as plain hex without separators, in either case.
    return X509_digest(certificate, EVP_sha256(), digest.data(), nullptr) == 1 &&
           beast::iequals(fmt::format("{:02x}", fmt::join(digest, "")), fingerprint);
}

template <class Stream>
Stream MakeStream(asio::io_context& io, const Endpoint& server) {
    if constexpr (std::same_as<Stream, PlainStream>) {
        return PlainStream(io);
    } else {
        // The stream keeps what it needs of the context.
        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        // With a pin, the system's authorities are not needed and stay unloaded.
        if (server.fingerprint.empty()) context.set_default_verify_paths();
        return TlsStream(io, context);
    }
}

awaitable<void> Connect(PlainStream& stream, const Endpoint& server) {
    asio::ip::tcp::resolver resolver(stream.get_executor());
    const auto addresses = co_await resolver.async_resolve(server.host, std::to_string(server.port), use_awaitable);
    // The deadline stays on the stream until it is set again, so it also covers the handshakes
    // that follow. Looking up the name comes before it.
    stream.expires_after(kPatience);
    co_await stream.async_connect(addresses, use_awaitable);
    // Small messages leave at once instead of waiting to be joined with later ones.
    stream.socket().set_option(asio::ip::tcp::no_delay(true));
}

awaitable<void> Connect(TlsStream& stream, const Endpoint& server) {
    co_await Connect(stream.next_layer(), server);
    // A server with several names picks its certificate by this one, so it must be set before the
    // handshake.
    SSL_set_tlsext_host_name(stream.native_handle(), server.host.c_str());
    stream.set_verify_mode(asio::ssl::verify_peer);
    if (server.fingerprint.empty()) {
        stream.set_verify_callback(asio::ssl::host_name_verification(server.host));
    } else {
        // The pinned certificate is trusted for itself, whoever signed it.
        stream.set_verify_callback([pin = server.fingerprint](bool, asio::ssl::verify_context& chain) {
            // OpenSSL may call this for several certificates of the chain. This getter returns the
            // server's own each time, not the one being looked at, so every call gives the same
            // verdict.
            return HasFingerprint(X509_STORE_CTX_get0_cert(chain.native_handle()), pin);
        });
    }
    co_await stream.async_handshake(asio::ssl::stream_base::client, use_awaitable);
}

// The half of a link that lives on the I/O thread.
template <class Stream>
class Channel : public std::enable_shared_from_this<Channel<Stream>> {
public:
    // The socket is made from the member, since the parameter has been moved from; `server` must
    // therefore stay declared before `socket`.
    Channel(asio::io_context& io, Endpoint server)
        : server(std::move(server)), socket(MakeStream<Stream>(io, this->server)) {}

    void Start() { Spawn(&Channel::Read); }

    // Before the link is open the message just waits in the queue, which Read sets going once the
    // handshake is done.
    void Send(std::string message) {
        unsent.push_back(std::move(message));
        StartWriting();
    }

    void Finish() {
        finishing = true;
        // A link that is not open has no WebSocket to close politely, so the connection is cut. On
        // an open one, Write sends what is queued and then the closing frame.
        if (!open) beast::get_lowest_layer(socket).close();
        StartWriting();
    }

    // Shared with the main thread.
    std::mutex mutex;
    std::deque<std::string> received;
    std::optional<std::string> closeReason;

private:
    // Runs a loop that keeps the channel alive through `self`, even after its SocketLink is gone.
    // An error in either loop closes the socket, which makes the other fail as well.
    void Spawn(awaitable<void> (Channel::*loop)()) {
        const auto run = [self = this->shared_from_this(), loop]() -> awaitable<void> {
            try {
                co_await std::invoke(loop, *self);
            } catch (const boost::system::system_error& error) {
                self->open = false;
                beast::get_lowest_layer(self->socket).close();
                const std::scoped_lock lock(self->mutex);
                // The first reason wins; the second loop's error is only a result of the close
                // above.
                if (!self->closeReason) self->closeReason = Explain(error);
            }
        };
        asio::co_spawn(socket.get_executor(), run, asio::detached);
    }

    awaitable<void> Read() {
        co_await Connect(socket.next_layer(), server);
        co_await socket.async_handshake(HostHeader(server), kLiveTarget, use_awaitable);
        // From here the WebSocket layer keeps the time, and the two timers must not run together.
        // It allows 15 seconds for the closing handshake but lets an idle link stay open and sends
        // no pings.
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(
            beast::websocket::stream_base::timeout{kPatience, beast::websocket::stream_base::none(), false});
        socket.read_message_max(kMaxAnswerSize);
        socket.binary(true);
        // Set before StartWriting, which does nothing on a link that is not open.
        open = true;
        StartWriting();

        for (beast::flat_buffer buffer;; buffer.clear()) {
            co_await socket.async_read(buffer, use_awaitable);
            // Taken only after the wait, so the main thread is never locked out while no message
            // comes.
            const std::scoped_lock lock(mutex);
            received.push_back(beast::buffers_to_string(buffer.data()));
        }
    }

    void StartWriting() {
        // Beast allows one write at a time. While Write runs, a further Send only lengthens the
        // queue, and the same loop gets to it.
        if (open && !std::exchange(writing, true)) Spawn(&Channel::Write);
    }

    awaitable<void> Write() {
        // A message is popped only after it is written, because the buffer merely points at it.
        // Adding to the back of a deque does not move it.
        for (; !unsent.empty(); unsent.pop_front()) {
            co_await socket.async_write(asio::buffer(unsent.front()), use_awaitable);
        }
        if (finishing) co_await socket.async_close(beast::websocket::close_code::normal, use_awaitable);
        // After a close this stays true, so that no write can start on the closed socket.
        writing = finishing;
    }

    Endpoint server;
    beast::websocket::stream<Stream, false> socket;
    std::deque<std::string> unsent;
    bool open = false;
    bool writing = false;
    bool finishing = false;
};

template <class Stream>
class SocketLink final : public Link {
public:
    SocketLink(std::shared_ptr<IoThread> thread, const Endpoint& server)
        : thread(std::move(thread)), channel(std::make_shared<Channel<Stream>>(this->thread->io, server)) {
        // Posted handlers run in order on the one thread, so Start comes before any Send, and
        // Finish after them all.
        asio::post(this->thread->io, [channel = channel] { channel->Start(); });
    }

    ~SocketLink() override {
        // The handler holds the channel but not the thread. Otherwise the last reference to
        // IoThread could be dropped on that very thread, which would then wait for itself.
        asio::post(thread->io, [channel = std::move(channel)] { channel->Finish(); });
    }

    void Send(std::string message) override {
        asio::post(thread->io, [channel = channel, message = std::move(message)] { channel->Send(message); });
    }

    std::optional<std::string> Receive() override {
        const std::scoped_lock lock(channel->mutex);
        if (channel->received.empty()) return std::nullopt;
        std::string message = std::move(channel->received.front());
        channel->received.pop_front();
        return message;
    }

    std::optional<std::string> CloseReason() override {
        const std::scoped_lock lock(channel->mutex);
        // The reason is held back until the queue is empty, so that the messages which came before
        // the close are read first.
        return channel->received.empty() ? channel->closeReason : std::nullopt;
    }

private:
    std::shared_ptr<IoThread> thread;
    std::shared_ptr<Channel<Stream>> channel;
};

// Shared by a SocketTransfer and its coroutine, so whichever ends first leaves it intact for the
// other.
struct Progress {
    std::atomic<std::size_t> bytes = 0;
    std::atomic<bool> abandoned = false;
    std::promise<Result<WebResponse>> result;
};

template <class Stream>
awaitable<WebResponse> Fetch(asio::io_context& io, const WebRequest& request, Progress& progress) {
    Stream stream = MakeStream<Stream>(io, request.server);
    co_await Connect(stream, request.server);

    http::request<http::empty_body> get(http::verb::get, request.target, 11);
    get.set(http::field::host, HostHeader(request.server));
    // Each download has a connection of its own, which the server may close after the answer.
    get.keep_alive(false);
    co_await http::async_write(stream, get, use_awaitable);

    beast::flat_buffer buffer;
    buffer.reserve(64 << 10);
    http::response_parser<http::string_body> parser;
    parser.body_limit(request.sizeLimit);
    while (!parser.is_done() && !progress.abandoned) {
        // The 15 seconds start afresh with each read, so a long download may take longer as long
        // as data keeps coming.
        beast::get_lowest_layer(stream).expires_after(kPatience);
        co_await http::async_read_some(stream, buffer, parser, use_awaitable);
        progress.bytes = parser.get().body().size();
    }
    // Any HTTP status, 404 included, is a response and not an error. After an abandoned transfer
    // the body may be partial, but its owner is gone by then.
    co_return WebResponse{static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
}

// The request is taken by value because the coroutine outlives the constructor that starts it.
// Fetch may then use references, as they point into this coroutine's frame.
awaitable<void> RunTransfer(asio::io_context& io, WebRequest request, std::shared_ptr<Progress> progress) {
    try {
        const auto fetch = request.tls ? Fetch<TlsStream> : Fetch<PlainStream>;
        progress->result.set_value(co_await fetch(io, request, *progress));
    } catch (const boost::system::system_error& error) {
        // The parser reports this when the body exceeds `sizeLimit`; other socket errors count as
        // Unavailable.
        const bool tooLarge = error.code() == http::error::body_limit;
        progress->result.set_value(tooLarge ? Error{ErrorCode::TooLarge, "The download is too large."}
                                            : Error{ErrorCode::Unavailable, Explain(error)});
    }
}

class SocketTransfer final : public Transfer {
public:
    SocketTransfer(std::shared_ptr<IoThread> thread, const WebRequest& request) : thread(std::move(thread)) {
        asio::co_spawn(this->thread->io, RunTransfer(this->thread->io, request, progress), asio::detached);
    }

    // Only sets a flag and does not wait; the coroutine sees it between two reads.
    ~SocketTransfer() override { progress->abandoned = true; }

    std::size_t BytesReceived() override { return progress->bytes; }

    std::optional<Result<WebResponse>> TakeResult() override {
        // A wait of zero only polls. get() leaves the future invalid, so the result is handed out
        // once and later calls return nothing.
        if (!result.valid() || result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
        return result.get();
    }

private:
    std::shared_ptr<IoThread> thread;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    // Must stay declared after `progress`, whose promise it is taken from.
    std::future<Result<WebResponse>> result = progress->result.get_future();
};

}  // namespace

std::unique_ptr<Link> WebConnector::Open(const Endpoint& server) {
    if (server.UsesTls()) return std::make_unique<SocketLink<TlsStream>>(Thread(), server);
    return std::make_unique<SocketLink<PlainStream>>(Thread(), server);
}

std::unique_ptr<Transfer> WebConnector::Get(const WebRequest& request) {
    return std::make_unique<SocketTransfer>(Thread(), request);
}

std::shared_ptr<IoThread> WebConnector::Thread() {
    // Started on first use and without a lock, so Open and Get must not run at the same time on
    // different threads.
    if (!thread) thread = std::make_shared<IoThread>();
    return thread;
}

}  // namespace platform::cloud
