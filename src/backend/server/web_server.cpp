/*
 * Accepts connections and serves each in its own coroutine, all on the one thread that calls Run.
 * A connection is counted against its address, does its TLS handshake if there is one, and sends
 * one HTTP request, which either becomes a live WebSocket session or is answered with a page. The
 * shared State has no lock: other threads reach it only by posting to its io_context, as Deliver
 * and the page callback do. Two kinds of pressure are kept apart: a client with too many
 * unanswered requests is not read from for a while, and one that leaves too much unread is
 * dropped.
 */
#include "backend/server/web_server.h"

#include <csignal>
#include <deque>
#include <list>
#include <unordered_map>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include "platform/cloud/protocol/wire.h"
#include "platform/net/transport/network.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace cloud = platform::cloud;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Request = http::request<http::empty_body>;

constexpr std::chrono::seconds kPatience{15};  // for a handshake, a request, or the next piece of a download
constexpr std::chrono::seconds kIdleLimit{90};
// Reaching either limit pauses reading: 64 small frames do it, and so does a single one of
// 1,048,576 bytes. The frame that reaches the limit has already been handed on.
constexpr int kMaxUnanswered = 64;
constexpr std::size_t kMaxUnansweredBytes = 1 << 20;

// Hides the type of the stream, so that sessions under TLS and in the clear share one map.
class Session {
public:
    virtual ~Session() = default;
    virtual void Deliver(Outgoing outgoing) = 0;
};

}  // namespace

struct WebServer::State {
    Handlers handlers;
    Limits limits;
    std::unordered_map<std::string, int> connectionsByAddress;
    std::unordered_map<std::string, std::size_t> unreadByAddress;  // what waits to be sent to each
    std::optional<asio::ssl::context> tls;
    // The pointers own nothing. A session enters itself once its handshake is done and takes
    // itself out when its reading ends.
    std::unordered_map<SessionId, Session*> sessions;
    SessionId lastId = 0;
    // The place of this member matters. Coroutines still suspended are destroyed together with the
    // io_context, and their destructors settle the two maps by address, so those are declared
    // before it and outlive it.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::signal_set signals{io, SIGINT, SIGTERM};
};

namespace {

template <class Stream>
class LiveSession final : public Session, public std::enable_shared_from_this<LiveSession<Stream>> {
public:
    LiveSession(WebServer::State& server, Stream stream) : server(server), socket(std::move(stream)) {}
    LiveSession(const LiveSession&) = delete;
    // Frames never sent are still charged to the address, and are given back here.
    ~LiveSession() override { Owe(-static_cast<std::ptrdiff_t>(backlog)); }

    awaitable<void> Run(Request upgrade, std::string peer) {
        this->peer = peer;
        // The deadline set in Welcome would otherwise cut the session off after 15 seconds. From
        // here the WebSocket stream keeps time itself, and its pings let a quiet but living client
        // stay.
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(beast::websocket::stream_base::timeout{kPatience, kIdleLimit, true});
        socket.read_message_max(cloud::kMaxRequestSize);
        socket.auto_fragment(false);
        socket.binary(true);
        co_await socket.async_accept(upgrade, use_awaitable);

        // Counting up first makes 1 the first id. A handshake that fails throws before this, so
        // the handlers hear neither an opening nor a close for it.
        const SessionId id = ++server.lastId;
        server.sessions.emplace(id, this);
        server.handlers.onOpen(id, std::move(peer));
        co_await Read(id);
        // Taken out before the hub hears of the close, so answers that still arrive find no
        // session and are dropped.
        server.sessions.erase(id);
        server.handlers.onClose(id);
        Close();
    }

    void Deliver(Outgoing outgoing) override {
        // Charged before the checks, so that they count this frame too. If the session is closed
        // instead, the destructor returns the charge.
        Owe(static_cast<std::ptrdiff_t>(outgoing.frame.size()));
        if (outgoing.kind == Outgoing::Kind::Close || backlog > cloud::kMaxBacklog || IsAddressOverBudget()) {
            return Close();
        }
        // Only answers make room for more requests; other frames add to the backlog alone.
        if (outgoing.kind == Outgoing::Kind::Answer) TakeAnswer();
        unsent.push_back(std::move(outgoing.frame));
        // The stream allows one write at a time. Only the frame that ends an empty queue starts
        // one, and each finished write starts the next.
        if (unsent.size() == 1) WriteNext();
    }

private:
    awaitable<void> Read(SessionId id) {
        while (beast::get_lowest_layer(socket).socket().is_open()) {
            // The timer never expires by itself; being cancelled is the signal to go on. If Close
            // was what cancelled it, the read below fails and ends the loop.
            if (IsFull()) co_await resume.async_wait(asio::as_tuple(use_awaitable));
            beast::flat_buffer buffer;
            const auto [error, size] = co_await socket.async_read(buffer, asio::as_tuple(use_awaitable));
            if (error) break;
            ++unanswered;
            unansweredSizes.push_back(size);
            unansweredBytes += size;
            server.handlers.onFrame(id, beast::buffers_to_string(buffer.data()));
        }
    }

    // What is still to be sent, to this client and to its address.
    void Owe(std::ptrdiff_t bytes) {
        if (bytes == 0) return;
        backlog += bytes;
        std::size_t& unread = server.unreadByAddress[peer];
        // Adding a negative number to an unsigned one wraps round to the right result: 300 and
        // -100 give 200.
        unread += bytes;
        if (unread == 0) server.unreadByAddress.erase(peer);
    }

    // Its address's clients together leave too much unread, and this one more than its share.
    bool IsAddressOverBudget() const {
        const Limits& limits = server.limits;
        if (limits.exemptLoopback && net::IsLoopback(peer)) return false;
        const auto budget = static_cast<std::size_t>(limits.unreadBytesPerAddress);
        // With a budget of 10,000 bytes and 4 connections, a share is 2,500. Once the address owes
        // 12,000, a client with 3,000 of them is over and one with 2,000 is not. The max avoids a
        // division by zero.
        return server.unreadByAddress.at(peer) > budget &&
               backlog > budget / static_cast<std::size_t>(std::max(limits.connectionsPerAddress, 1));
    }

    bool IsFull() const { return unanswered >= kMaxUnanswered || unansweredBytes >= kMaxUnansweredBytes; }

    // Answers may come in another order than their requests, so the bytes waiting are those of the latest requests.
    void TakeAnswer() {
        const bool wasFull = IsFull();
        --unanswered;
        // Suppose requests of 100 and 900 bytes wait and the second is answered first: the 100 are
        // taken off and 900 still count, until the other answer clears them.
        if (!unansweredSizes.empty()) {
            unansweredBytes -= unansweredSizes.front();
            unansweredSizes.pop_front();
        }
        // Only the step from full to not full wakes the reader, as from 64 requests to 63.
        if (wasFull && !IsFull()) resume.cancel();
    }

    void WriteNext() {
        // The write refers to the front string without copying it. A list keeps that string in
        // place while Deliver appends others, and it is popped only when the write is done.
        socket.async_write(asio::buffer(unsent.front()), [self = this->shared_from_this()](auto error, auto size) {
            if (error) return self->Close();
            self->Owe(-static_cast<std::ptrdiff_t>(size));
            self->unsent.pop_front();
            if (!self->unsent.empty()) self->WriteNext();
        });
    }

    void Close() {
        // Closing makes a read or write under way end with an error. A reader paused on the timer
        // has no such operation, so it needs the cancel.
        beast::get_lowest_layer(socket).close();
        resume.cancel();
    }

    WebServer::State& server;
    std::string peer;
    // The `false` leaves out compression of messages.
    beast::websocket::stream<Stream, false> socket;
    asio::steady_timer resume{server.io, asio::steady_timer::time_point::max()};
    std::list<std::string> unsent;
    std::size_t backlog = 0;
    int unanswered = 0;
    std::deque<std::size_t> unansweredSizes;
    std::size_t unansweredBytes = 0;
};

awaitable<Page> GetPage(WebServer::State& server, const Request& request) {
    if (request.method() != http::verb::get) co_return Page{405, "text/plain", std::make_shared<std::string>()};
    const auto start = [&](auto handler) {
        // The coroutine's handler can only be moved, while std::function needs something it can
        // copy, hence the shared pointer.
        const auto waiting = std::make_shared<decltype(handler)>(std::move(handler));
        server.handlers.onGet(std::string(request.target()), [&io = server.io, waiting](Page page) {
            // The answer may come on another thread; posting it resumes the coroutine on the
            // server's own.
            asio::post(io, [waiting, page = std::move(page)] { (*waiting)(page); });
        });
    };
    co_return co_await asio::async_initiate<decltype(use_awaitable), void(Page)>(start, use_awaitable);
}

// `page` is taken by value because the response only points into its body, which must stay alive
// until the last piece is written.
template <class Stream>
awaitable<void> SendPage(Stream& stream, Page page) {
    http::response<http::span_body<const char>> response(static_cast<http::status>(page.status), 11);
    response.set(http::field::content_type, page.contentType);
    response.keep_alive(false);
    response.body() = {page.body->data(), page.body->size()};
    response.prepare_payload();
    for (http::response_serializer<decltype(response)::body_type> serializer(response); !serializer.is_done();) {
        // Renewed for each piece, so a large download may take many minutes as long as some of it
        // gets through every 15 seconds.
        beast::get_lowest_layer(stream).expires_after(kPatience);
        co_await http::async_write_some(stream, serializer, use_awaitable);
    }
}

template <class Stream>
awaitable<void> Serve(WebServer::State& server, Stream stream, std::string peer) {
    Request request;
    {
        // The buffer is released before the connection is served, since a live session can last
        // for hours.
        beast::flat_buffer buffer;
        co_await http::async_read(stream, buffer, request, use_awaitable);
    }
    if (request.target() == cloud::kLiveTarget) {
        // WriteNext calls shared_from_this, which needs the session to be owned by a shared
        // pointer.
        const auto session = std::make_shared<LiveSession<Stream>>(server, std::move(stream));
        co_await session->Run(std::move(request), std::move(peer));
    } else {
        co_await SendPage(stream, co_await GetPage(server, request));
    }
}

// Counts a connection from its address for as long as it stands.
class Counted {
public:
    Counted(WebServer::State& server, std::string peer) : server(server), peer(std::move(peer)) {
        // The parameter has been moved from by now, so the member must be read.
        ++server.connectionsByAddress[this->peer];
    }
    Counted(const Counted&) = delete;
    ~Counted() {
        if (--server.connectionsByAddress[peer] == 0) server.connectionsByAddress.erase(peer);
    }

private:
    WebServer::State& server;
    std::string peer;
};

bool IsOverLimit(const WebServer::State& server, const std::string& peer) {
    if (server.limits.exemptLoopback && net::IsLoopback(peer)) return false;
    const auto found = server.connectionsByAddress.find(peer);
    // The newcomer is not counted yet: with a limit of 10, the eleventh finds 10 and is refused.
    return found != server.connectionsByAddress.end() && found->second >= server.limits.connectionsPerAddress;
}

// In the clear it says why first, and then reads what the client sent, so that a reset does not lose the answer.
awaitable<void> Refuse(WebServer::State& server, tcp::socket socket) {
    // An explanation would first need a handshake, so under TLS the socket is simply closed.
    if (server.tls) co_return;
    const std::string body =
        fmt::format("Too many connections: one address may have {}.\n", server.limits.connectionsPerAddress);
    const std::string response = fmt::format(
        "HTTP/1.1 429 Too Many Requests\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        body.size(), body);
    beast::tcp_stream stream(std::move(socket));
    // Set once for the write and all the reading after it, so a client that keeps sending is still
    // let go after two seconds.
    stream.expires_after(std::chrono::seconds(2));
    const auto [error, written] =
        co_await asio::async_write(stream, asio::buffer(response), asio::as_tuple(use_awaitable));
    if (error) co_return;
    boost::system::error_code ignored;
    // Only the sending side is shut: the client sees the end of the answer while its own bytes are
    // still read.
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    std::array<char, 512> sink{};
    for (;;) {
        const auto [ended, size] = co_await stream.async_read_some(asio::buffer(sink), asio::as_tuple(use_awaitable));
        if (ended) co_return;
    }
}

// Whatever it throws ends only this connection.
awaitable<void> Welcome(WebServer::State& server, tcp::socket socket) {
    std::string peer = socket.remote_endpoint().address().to_string();
    if (IsOverLimit(server, peer)) co_return co_await Refuse(server, std::move(socket));
    const Counted counted(server, peer);
    socket.set_option(tcp::no_delay(true));
    beast::tcp_stream stream(std::move(socket));
    // Also set once: the TLS handshake and the request share these 15 seconds.
    stream.expires_after(kPatience);
    if (!server.tls) co_return co_await Serve(server, std::move(stream), std::move(peer));

    asio::ssl::stream<beast::tcp_stream> secure(std::move(stream), *server.tls);
    co_await secure.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    co_await Serve(server, std::move(secure), std::move(peer));
}

awaitable<void> Accept(WebServer::State& server) {
    for (;;) {
        auto [error, socket] = co_await server.acceptor.async_accept(asio::as_tuple(use_awaitable));
        if (!error) {
            // Detached, so a slow handshake does not hold up the next connection.
            asio::co_spawn(server.io, Welcome(server, std::move(socket)), asio::detached);
        } else {
            // Most likely out of descriptors, which takes a moment to pass.
            asio::steady_timer pause(server.io, std::chrono::milliseconds(50));
            co_await pause.async_wait(use_awaitable);
        }
    }
}

// A certificate and a key that do not belong together fail here as well, so the error names both
// files.
asio::ssl::context LoadTls(const TlsFiles& files) try {
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.use_certificate_chain_file(files.certificate);
    context.use_private_key_file(files.privateKey, asio::ssl::context::pem);
    return context;
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("cannot use {} with {}: {}", files.certificate.string(),
                                         files.privateKey.string(), error.code().message()));
}

}  // namespace

WebServer::WebServer(const std::string& address, std::uint16_t port, const std::optional<TlsFiles>& tls,
                     const Limits& limits, Handlers handlers)
    : state(std::make_unique<State>(std::move(handlers), limits)) {
    if (tls) state->tls = LoadTls(*tls);
    try {
        const auto found = tcp::resolver(state->io).resolve(address, std::to_string(port), tcp::resolver::passive);
        // This already binds and listens, so clients that connect before Run wait in the system's
        // queue.
        state->acceptor = tcp::acceptor(state->io, found.begin()->endpoint());
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

WebServer::~WebServer() = default;

std::uint16_t WebServer::Port() const {
    return state->acceptor.local_endpoint().port();
}

void WebServer::Run() {
    // Stopping abandons the connections where they are; they are destroyed with the State.
    state->signals.async_wait([this](auto, int) { state->io.stop(); });
    asio::co_spawn(state->io, Accept(*state), asio::detached);
    state->io.run();
}

void WebServer::Deliver(std::vector<Outgoing> batch) {
    asio::post(state->io, [this, batch = std::move(batch)]() mutable {
        for (Outgoing& outgoing : batch) {
            // Looked up only now, on the server's thread, since the client may have left after its
            // answer was made.
            const auto session = state->sessions.find(outgoing.session);
            if (session != state->sessions.end()) session->second->Deliver(std::move(outgoing));
        }
    });
}

}  // namespace backend
