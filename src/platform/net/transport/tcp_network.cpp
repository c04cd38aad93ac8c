// Real sockets. This is the one file that includes Asio's, which are slow to compile.
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fcntl.h>

#include "platform/engine/runtime.h"
#include "platform/net/transport/network.h"

namespace platform::net {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Context = std::shared_ptr<asio::io_context>;

// A child process must not keep a port or a connection open.
void CloseOnExec(int descriptor) {
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

// Remembers that a socket has nothing to give until the frame's one poll says otherwise, so that a quiet connection
// costs no system call.
class Readiness {
public:
    explicit operator bool() const { return *ready; }

    template <class Socket>
    void Await(Socket& socket) {
        *ready = false;
        // The handler shares the flag, so it may run after this object is gone. An error sets the
        // flag as well, so that the next read or accept meets it.
        socket.async_wait(Socket::wait_read, [ready = ready](error_code) { *ready = true; });
    }

private:
    // Starts out true, so the first read or accept is tried without waiting for a poll.
    std::shared_ptr<bool> ready = std::make_shared<bool>(true);
};

// Pending resolves and connects hold Shared rather than the stream, which may therefore be
// destroyed before their handlers run in the frame's poll.
class TcpStream final : public Stream {
public:
    TcpStream(Context context, tcp::socket accepted) : context(std::move(context)) {
        shared->socket = std::move(accepted);
        shared->Open();
    }

    TcpStream(Context context, const std::string& host, std::uint16_t port) : context(std::move(context)) {
        error_code notNumeric;
        const asio::ip::address address = asio::ip::make_address(host == "localhost" ? kLoopback : host, notNumeric);
        if (!notNumeric) {
            Dial(shared, std::vector{tcp::endpoint(address, port)});
            return;
        }
        // A failed resolve finds nothing, and a connect to no endpoints fails, which closes the
        // stream. A stream destroyed meanwhile is Closed already and dials nobody.
        shared->resolver.async_resolve(host, std::to_string(port), [shared = shared](error_code, const auto& found) {
            if (shared->state == State::Connecting) Dial(shared, found);
        });
    }

    ~TcpStream() override {
        // Closing over unread data resets the connection, and the peer could lose our last words.
        std::array<std::uint8_t, 4096> unread;
        error_code ignored;
        if (shared->state == State::Open) shared->socket.read_some(asio::buffer(unread), ignored);
        // Comes before the cancel and the close, so that the handler of a connect that has already
        // succeeded finds Closed and does not open the stream.
        shared->state = State::Closed;
        shared->resolver.cancel();
        shared->socket.close(ignored);
    }

    State GetState() override { return shared->state; }
    std::string PeerAddress() const override { return shared->peer; }

    std::size_t Read(std::span<std::uint8_t> buffer) override {
        if (shared->state != State::Open || !readable) return 0;
        error_code error;
        const std::size_t count = shared->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        if (error && error != asio::error::would_block) {
            shared->state = State::Closed;
        } else if (count < buffer.size()) {
            // A short count means the socket is drained: 1000 bytes into a buffer of 4096 end the
            // reading until a poll reports more. A full buffer leaves readable set, since more may
            // be there.
            readable.Await(shared->socket);
        }
        return count;
    }

    // A write that fails is left for the next read to find, after whatever had still arrived.
    std::size_t Write(ByteView bytes) override {
        if (shared->state != State::Open) return 0;
        error_code ignored;
        // A full send buffer takes a part of the bytes or none, so the caller must keep what the
        // count leaves over.
        return shared->socket.write_some(asio::buffer(bytes.data(), bytes.size()), ignored);
    }

private:
    // What a pending resolve or connect still needs once the stream is gone.
    struct Shared {
        explicit Shared(asio::io_context& context) : socket(context), resolver(context) {}

        void Open() {
            error_code ignored;
            CloseOnExec(socket.native_handle());
            socket.non_blocking(true, ignored);
            // Turns off Nagle's algorithm, which could hold a small packet back until earlier data
            // is acknowledged.
            socket.set_option(tcp::no_delay(true), ignored);
            const asio::ip::address remote = socket.remote_endpoint(ignored).address();
            // A peer that dials this machine by its own LAN address has the same address at both
            // ends, and is reported as loopback. If the remote end cannot be read, nothing is
            // compared.
            const bool isThisMachine = !ignored && remote == socket.local_endpoint(ignored).address();
            peer = isThisMachine ? std::string(kLoopback) : remote.to_string();
            state = State::Open;
        }

        tcp::socket socket;
        tcp::resolver resolver;
        State state = State::Connecting;
        std::string peer;
    };

    template <class Endpoints>
    static void Dial(const std::shared_ptr<Shared>& shared, const Endpoints& endpoints) {
        asio::async_connect(shared->socket, endpoints, [shared](error_code error, const tcp::endpoint&) {
            if (error) shared->state = State::Closed;
            if (shared->state == State::Connecting) shared->Open();
        });
        // Marks a socket that async_connect has already opened, without waiting for the
        // connection. Open marks it again, because trying a further endpoint opens a new
        // descriptor.
        if (shared->socket.is_open()) CloseOnExec(shared->socket.native_handle());
    }

    Context context;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>(*context);
    Readiness readable;
};

class TcpListener final : public Listener {
public:
    // The parameter has been moved from by the time the acceptor needs it, hence this->context.
    TcpListener(Context context, const tcp::endpoint& endpoint)
        : context(std::move(context)), acceptor(*this->context, endpoint) {
        CloseOnExec(acceptor.native_handle());
        acceptor.non_blocking(true);
    }

    std::uint16_t Port() const override { return acceptor.local_endpoint().port(); }

    std::unique_ptr<Stream> Accept() override {
        if (!waiting) return nullptr;
        error_code error;
        tcp::socket socket = acceptor.accept(error);
        if (!error) return std::make_unique<TcpStream>(context, std::move(socket));
        // An empty queue and a failed accept both end here, and Accept then returns null until a
        // poll reports the port readable.
        waiting.Await(acceptor);
        return nullptr;
    }

private:
    Context context;
    tcp::acceptor acceptor;
    Readiness waiting;
};

class TcpNetwork final : public Network {
public:
    std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port) override {
        try {
            const auto found =
                tcp::resolver(*context).resolve(address == "localhost" ? kLoopback : address, std::to_string(port));
            // The acceptor's constructor opens, binds and listens, and throws if one of these
            // fails. Only the first address found is used.
            return std::make_unique<TcpListener>(context, found.begin()->endpoint());
        } catch (const boost::system::system_error& error) {
            throw ListenError(address, port, error.code().message());
        }
    }

    std::unique_ptr<Stream> Connect(const std::string& host, std::uint16_t port) override {
        return std::make_unique<TcpStream>(context, host, port);
    }

private:
    void Poll() override {
        // An io_context that runs out of work is stopped, and without the restart later polls
        // would run nothing.
        context->restart();
        context->poll();
    }

    // Streams and listeners share it, so it lives on if they outlive the network.
    Context context = std::make_shared<asio::io_context>(1);
};

}  // namespace

Network& Network::Instance() {
    Runtime& device = Runtime::Current();
    Network* network = device.FindService<Network>();
    return network ? *network : device.Provide<Network, TcpNetwork>();
}

}  // namespace platform::net
