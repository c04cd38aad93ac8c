// A link to a server on loopback from an address of our choosing, so that one test can stand for several peers: every
// address in 127.0.0.0/8 is this machine's own.
#pragma once

#include <memory>
#include <string>

#include "platform/cloud/protocol/endpoint.h"
#include "platform/cloud/transport/connector.h"

namespace support {

// It speaks plain WebSocket, and so reaches only a server that does not use TLS. Throws when it cannot connect.
std::unique_ptr<platform::cloud::Link> OpenLinkFrom(const std::string& address,
                                                    const platform::cloud::Endpoint& server);

}  // namespace support
