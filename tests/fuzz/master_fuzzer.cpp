// Either end of a master-server link is sent anything at all, and sends back whatever it could read.
#include "fuzz/packets.h"
#include "game/hosting/protocol/vantor_log.h"
#include "support/bare_endpoint.h"
#include "support/test_device.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::TestDevice device({.catalogue = std::make_shared<Catalogue>(), .assetFolders = {}});
    VantorLog::Instance().threshold = LogLevel::Info;
    auto& endpoint = CreateObject("Endpoint").Add<support::BareEndpoint>();
    // Each message type gets a handler that replies with what was decoded, so the input exercises
    // the writers as well as the readers.
    MasterMessages::ForEach([&]<class T>(const T&) {
        endpoint.RegisterHandler<T>(
            &endpoint, [](const VantorNetworkMessage& received, const T& message) { received.Reply(message); });
    });
    // This request is packed before any packet arrives, so that a reply found in the input can
    // have a callback waiting, which then reads it as a GameListMsg.
    endpoint.PackRequest(1, GameListMsg{},
                         {&endpoint, [](const auto& reply) { reply->template ReadMessage<GameListMsg>(); }});

    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        const bool onServer = input.ConsumeBool();
        const Bytes packet = fuzz::NextPacket<MasterMessages>(input);
        // Both directions use connection 1 of the same endpoint, so state left behind by one is
        // met by the other.
        if (onServer) endpoint.ReceiveOnServer(endpoint.Connection(1), packet);
        if (!onServer) endpoint.ReceiveOnClient(endpoint.Connection(1), packet);
    }
    fuzz::AbortOnFaults(device.TakeFaults());
    return 0;
}
