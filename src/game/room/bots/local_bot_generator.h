// Seats the bots of a room that the phone hosts. After a series, the same bots come back.
#pragma once

#include "game/core/players/bot_data.h"

namespace game::room {

class LocalBotGenerator : public Component {
public:
    // Absent unless this phone hosts a waiting room.
    static Ref<LocalBotGenerator> Instance() { return FindComponent<LocalBotGenerator>(); }

    float percentEasy = 0.2f;
    float percentNormal = 0.4f;  // the easy ones included

    // Training and quick play: five bots, behind the player.
    void GenerateBot() const;
    // A fake room: its listed players, ahead of the player. More arrive until it is full, and then it starts by itself.
    void GenerateBotForFakeRoom();
    BotLevel ChooseBotLevel() const;

private:
    bool SeatBotsOfLastSeries() const;
    Routine IEFillFakeRoom();
};

}  // namespace game::room
