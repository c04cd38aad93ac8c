// What makes a participant a bot, and the behaviours between which its level chooses.
#pragma once

#include "game/core/match/observers.h"
#include "game/core/players/base_player_controller.h"
#include "game/core/players/bot_data.h"

namespace game::core {

class BaseBotAI : public Component {
public:
    Ref<BaseBotController> botController;
    BotLevel level = BotLevel::NORMAL;
};

// It sits beside the player controller, on every device. Only the server's copy thinks.
class BaseBotController : public BaseGameControllerObserverNetwork {
public:
    // A mode with levels sets all three.
    Ref<BaseBotAI> _easyAI;
    Ref<BaseBotAI> _normalAI;
    Ref<BaseBotAI> _hardAI;

    Ref<BaseBotAI> botAI;  // the chosen one, on the server
    Ref<BaseGameController> gameController;
    Ref<BasePlayerController> playerController;

    // On the server, before the bot is spawned.
    virtual void SetInfo(const BotData& data);
    virtual void OnBotStartGame() {}
    virtual void OnBotCompletedGame() {}

protected:
    void OnCreate() override;
};

}  // namespace game::core
