// Keeps the waiting room's bots lively: now and then the server has one or two of them move, emote or speak.
#pragma once

#include "game/room/messages/room_messages.h"

namespace game::room {

class BotChattingManager : public Component {
public:
    static constexpr float minInterval = 4;  // seconds between bursts
    static constexpr float maxInterval = 8;
    static constexpr int maxAction = 2;  // in a burst

    // On a client.
    static void BotDoAction(const BotChatActionMessage& message);

protected:
    void OnStart() override;

private:
    Routine IEChatter();
};

}  // namespace game::room
