#include "game/hosting/setup/hosting_settings.h"

#include "platform/cloud/endpoint.h"
#include "platform/net/transport/network.h"

namespace game::hosting {

std::string ServerHostConfig::HostForPhones() const {
    return serverIp.empty() ? Settings::Instance().Section<cloud::Endpoint>("cloud").host : serverIp;
}

std::string ServerHostConfig::HostOnThisMachine() const {
    if (address == "::") return "::1";
    return address == kAnyAddress ? std::string(kLoopback) : address;
}

}  // namespace game::hosting
