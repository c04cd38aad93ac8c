// A client's seat in the room. It outlives the scenes, while game players come and go.
#pragma once

#include "platform/net/replication/remote_calls.h"
#include "platform/net/replication/synced.h"

namespace platform::net {

class NetworkRoomPlayer : public NetworkBehaviour {
public:
    Command<bool> CmdChangeReadyState{this, "CmdChangeReadyState", &NetworkRoomPlayer::ChangeReadyState};
    Synced<bool> readyToBegin{this, &NetworkRoomPlayer::ReadyStateChanged};
    // Its slot, which stays as it was given when others leave.
    Synced<int> index{this, &NetworkRoomPlayer::IndexChanged};
    Synced<std::string> playerSkinId{this, &NetworkRoomPlayer::OnPlayerTypeIndexChange};
    Synced<std::string> playerCostumeString{this, &NetworkRoomPlayer::OnPlayerCostumeStringChange};

    // On the server: whose seat it is, even after its authority was taken away.
    const Ref<NetworkConnection>& Connection() const { return connection; }

    virtual void ProcessExitRoom();
    virtual void OnClientEnterRoom() {}
    virtual void OnClientExitRoom() {}
    virtual void OnClientBackToRoom() {}

protected:
    // Overrides call these: they keep the object, and take and free its slot.
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    virtual void ReadyStateChanged(bool /*before*/, bool /*now*/) {}
    virtual void IndexChanged(int before, int now);
    virtual void OnPlayerTypeIndexChange(const std::string& /*before*/, const std::string& /*now*/) {}
    virtual void OnPlayerCostumeStringChange(const std::string& /*before*/, const std::string& /*now*/) {}

private:
    friend class NetworkRoomManager;

    void ChangeReadyState(bool ready);

    Ref<NetworkConnection> connection;
};

}  // namespace platform::net
