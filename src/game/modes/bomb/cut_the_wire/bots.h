// The bots of cut the wire, each with one of three tempers.
#pragma once

#include "game/core/match/base_room_controller.h"
#include "game/core/players/base_bot_controller.h"

namespace game::modes::cut_the_wire {

enum class BombAIStrategy { NERVOUS, CALM, RISKY };

// A bot raises one shield at some early turn. After that it does so by a chance that rises with every turn.
struct BombGameAIConfig {
    static const BombGameAIConfig& Of(BombAIStrategy strategy);

    int startTurnIndexActiveShieldFirstTime = 0;
    int endTurnIndexActiveShieldFirstTime = 0;
    int startTurnRandomlyActiveShield = 0;  // the last of the early turns
    int startPercentActiveShield = 0;
    int percentIncreaseEachTurn = 0;
};

class BombGameAI : public BaseBotAI {
public:
    void SetAIStrategy(BombAIStrategy strategy);
    bool WantsShield(int turn) const;

private:
    BombGameAIConfig _config;
    int _firstTurnActiveShield = 0;
};

class BombGameBotController : public BaseBotController {
protected:
    void OnStartServer() override;

private:
    Routine IEMakeDecision() const;
};

// It deals the tempers out in turn, in a shuffled order.
class BombGameRoomController : public BaseRoomController {
protected:
    void OnCreate() override;
    Ref<Object> SpawnBot(const BotData& bot) override;

private:
    std::array<BombAIStrategy, 3> _listStrategy{BombAIStrategy::NERVOUS, BombAIStrategy::CALM, BombAIStrategy::RISKY};
    std::size_t _currBotIndex = 0;
};

}  // namespace game::modes::cut_the_wire
