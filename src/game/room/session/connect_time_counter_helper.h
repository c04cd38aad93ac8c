// Gives up on a room that does not answer in time, and remembers it, so that it is not offered again.
#pragma once

#include "game/foundation/singleton.h"

namespace game::room {

enum class ConnectType { JOIN_ROOM, CREATE_ROOM };

class ConnectTimeCounterHelper : public Actor, public SingletonDataClass<ConnectTimeCounterHelper> {
public:
    void StartConnect(std::string sessionId, float timeOut, ConnectType type);
    void EndConnect() { CancelInvokes(); }

    // In this run or an earlier one.
    bool CouldNotConnectTo(const std::string& sessionId) const;

    // The client has been stopped. The room list should be fetched again.
    Event<> onGaveUp;

private:
    void GiveUp(const std::string& sessionId, ConnectType type) const;
};

}  // namespace game::room
