// A device's access to the network: byte streams that never block, over TCP or simulated. Use them through Transport.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/system.h"
#include "platform/net/bytes.h"

namespace platform::net {

inline constexpr std::string_view kLoopback = "127.0.0.1";
inline constexpr std::string_view kAnyAddress = "0.0.0.0";

bool IsLoopback(std::string_view address);

class NetworkError : public std::runtime_error {
    using runtime_error::runtime_error;
};

NetworkError ListenError(std::string_view address, std::uint16_t port, std::string_view reason);

// Destroying it closes it; what it has accepted for writing still arrives.
class Stream {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~Stream() = default;

    // It closes when it cannot connect, or once a read has found its end.
    virtual State GetState() = 0;
    // Both return how many bytes they moved, which may be none.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual std::size_t Write(ByteView bytes) = 0;
    // A peer on this machine has a loopback address, by whichever of its addresses it came.
    virtual std::string PeerAddress() const = 0;
};

class Listener {
public:
    virtual ~Listener() = default;

    // Null when nobody is waiting.
    virtual std::unique_ptr<Stream> Accept() = 0;
    virtual std::uint16_t Port() const = 0;
};

class Network : public System {
public:
    // TCP, unless the device was given another (see sim/simulated_network.h).
    static Network& Instance();

    // Port 0 picks a free one. Throws a NetworkError that names the address and the reason.
    virtual std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port) = 0;
    virtual std::unique_ptr<Stream> Connect(const std::string& host, std::uint16_t port) = 0;

    // In this order, once a frame.
    Event<> onReceive;
    Event<> afterReceive;
    Event<> beforeFlush;
    Event<> onFlush;

private:
    virtual void Poll() {}
    void OnPhase(Phase phase) final;
};

}  // namespace platform::net
