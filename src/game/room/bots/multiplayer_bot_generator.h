// Fills a public room on a room server with bots, one by one, as if people were arriving.
#pragma once

#include "game/core/players/bot_data.h"

namespace game::room {

// The remote key "multiplayer_bot_generator_config". Times are in seconds.
struct MultiplayerBotGeneratorConfig {
    static MultiplayerBotGeneratorConfig Current();

    float DrawInterval() const { return Random::Range(minInterval, maxInterval); }

    float firstTimeInterval = 10;
    float minInterval = 8;
    float maxInterval = 15;
    std::vector<std::string> botLevelOrderAdded;
    // How long a full fake room waits before it starts.
    float minTimeStartGame = 2;
    float maxTimeStartGame = 4;
};
BOOST_DESCRIBE_STRUCT(MultiplayerBotGeneratorConfig, (),
                      (firstTimeInterval, minInterval, maxInterval, botLevelOrderAdded, minTimeStartGame,
                       maxTimeStartGame))

class MultiplayerBotGenerator : public Component {
protected:
    void OnStart() override { StartRoutine(IEGenerate()); }

private:
    Routine IEGenerate();
    Routine IESeatReplayBots();
    void GenerateBot();
    void WaitAnew() { nextBotAt = Time::Now() + _botGeneratorConfig.DrawInterval(); }

    MultiplayerBotGeneratorConfig _botGeneratorConfig;
    std::size_t _indexOfBotLevel = 0;
    double nextBotAt = 0;
};

}  // namespace game::room
