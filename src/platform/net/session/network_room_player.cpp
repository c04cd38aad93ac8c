/*
 * Keeps a client's seat across scenes and in step with the manager's slot list: a pure client adds
 * it on start, and disabling removes it. Ready changes go through the manager, which judges the
 * whole room.
 */
#include "platform/net/session/network_room_player.h"

#include "platform/net/session/network_room_manager.h"

namespace platform::net {
namespace {

Ref<NetworkRoomManager> Room() {
    return NetworkManager::Singleton().As<NetworkRoomManager>();
}

}  // namespace

void NetworkRoomPlayer::ProcessExitRoom() {
    Log::Error("Parent Process Exit Room");
}

void NetworkRoomPlayer::OnCreate() {
    Self().KeepAcrossScenes();
}

void NetworkRoomPlayer::OnStart() {
    // It may have left again in the frame in which it came.
    if (GetNetId() == 0) return;
    NetworkRoomManager& room = *Room();
    // AddRoomPlayer has already filled the slot on the server, so adding it again would list a
    // host's players twice.
    if (IsServer()) {
        Log::Info("instantiate Recalculate index");
    } else {
        room.roomSlots.emplace_back(this);
    }
    if (IsClient()) room.NotifyRoomPlayers(&NetworkRoomPlayer::OnClientEnterRoom);
}

void NetworkRoomPlayer::OnDisable() {
    // Does nothing when OnServerDisconnect has already freed the slot.
    if (const Ref<NetworkRoomManager> room = Room()) std::erase(room->roomSlots, this);
}

void NetworkRoomPlayer::IndexChanged(int before, int now) {
    Log::Info("Positon Index change from {}to {}", before, now);
}

void NetworkRoomPlayer::ChangeReadyState(bool ready) {
    // Stored first, because ReadyStatusChanged reads the flag from the slots.
    readyToBegin = ready;
    Room()->ReadyStatusChanged();
}

}  // namespace platform::net
