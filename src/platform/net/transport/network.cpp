/*
 * Recognises loopback addresses, words the error of a failed listen, and runs a network's poll and
 * events in their order within a frame.
 */
#include "platform/net/transport/network.h"

namespace platform::net {

bool IsLoopback(std::string_view address) {
    // A host name such as 127.example.com has letters, so it does not pass.
    const bool numeric = address.find_first_not_of("0123456789.") == std::string_view::npos;
    return address == "localhost" || address == "::1" || (numeric && address.starts_with("127."));
}

NetworkError ListenError(std::string_view address, std::uint16_t port, std::string_view reason) {
    return NetworkError(fmt::format("cannot listen on port {} of {}: {}", port, address, reason));
}

void Network::OnPhase(Phase phase) {
    if (phase == Phase::Receive) {
        Poll();
        onReceive();
        afterReceive();
    } else if (phase == Phase::Send) {
        beforeFlush();
        onFlush();
    }
}

}  // namespace platform::net
