/*
 * Picks the host at which the master is reached: for phones serverIp or else the cloud section's
 * host, on this machine one derived from the listening address.
 */
#include "game/hosting/setup/hosting_settings.h"

#include "platform/cloud/protocol/endpoint.h"

namespace game::hosting {

std::string ServerHostConfig::HostForPhones() const {
    return serverIp.empty() ? Settings::Instance().Section<cloud::Endpoint>("cloud").host : serverIp;
}

std::string ServerHostConfig::HostOnThisMachine() const {
    return cloud::HostOfListener(address);
}

}  // namespace game::hosting
