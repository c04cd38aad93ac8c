// A running match is sent anything at all: by a stranger, by an admitted player, and by the server to a client.
#include "fuzz/packets.h"
#include "game/room/messages/room_messages.h"
#include "support/net_room.h"

using namespace support;
using game::room::RoomMessages;

namespace {

// Registers a handler for every room message outside LayerMessages, on the server and on the
// client of the given device. The server passes on what it decoded to all, so an accepted message
// is also written again and read by the clients.
void HandleTheGamesMessages(const Device& device) {
    const BareRoomManager* owner = &NetRoom::ManagerOf(device);
    device.Do([&] {
        RoomMessages::ForEach([&]<class T>(const T&) {
            if (LayerMessages::Contains(kMessageId<T>)) return;
            NetworkServer::Instance().RegisterHandler<T>(
                owner, [](NetworkConnection&, const T& message) { NetworkServer::Instance().SendToAll(message); });
            NetworkClient::Instance().RegisterHandler<T>(owner, [](const T&) {});
        });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NetRoom room{{.players = 2}};
    room.Play();
    for (const Device& device : room.Devices()) HandleTheGamesMessages(device);
    // A second connection from the first player's device, apart from the one it plays through.
    const auto stranger = room.Player(0).Do(
        [&] { return Network::Instance().Connect("localhost", NetRoom::ManagerOf(room.Server()).port); });
    const auto victim = room.Server().Do([] { return NetworkServer::Instance().Connections().back(); });
    stranger->GetState();

    FuzzedDataProvider input(data, size);
    // Each turn steps the whole room, so the cap of 32 bounds the time one input takes; bytes left
    // over are ignored.
    for (int turn = 0; turn < 32 && input.remaining_bytes() > 0; ++turn) {
        const int from = input.ConsumeIntegralInRange(0, 2);
        const Bytes packet = fuzz::NextPacket<RoomMessages>(input);
        if (from == 0) room.Player(0).Do([&] { NetworkClient::Instance().SendPacket(packet); });
        if (from == 1 && victim) room.Server().Do([&] { victim->SendPacket(packet); });
        if (from == 2) stranger->Write(packet);
        room.Step();
    }
    // Gives whatever the last packets set off time to happen before the faults are collected.
    room.Step(8);

    std::vector<std::string> faults = room.TakeFaults();
    // A server that shut down without an exception leaves no fault of its own, so one is added for
    // it.
    if (!room.Server().Do(NetworkServer::Active)) faults.emplace_back("the server has stopped");
    fuzz::AbortOnFaults(faults);
    return 0;
}
