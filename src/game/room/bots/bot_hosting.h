// Starts the series when the host has left and a bot has the first seat, some time after the seats last changed.
#pragma once

#include "game/prelude.h"

namespace game::room {

class BotHosting : public Component {
public:
    static constexpr float TIME_START_WHEN_BOT_IS_HOST = 20;
    static constexpr float TIME_START_WHEN_BOT_IS_HOST_AND_ROOM_IS_FULL = 10;

protected:
    void OnStart() override;

private:
    void RestartWait();
};

}  // namespace game::room
