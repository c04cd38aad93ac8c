/*
 * Ties a bot's behaviours to their levels in OnCreate, so that SetInfo can later choose the one
 * that matches the bot's data.
 */
#include "game/core/players/base_bot_controller.h"

#include "game/core/players/avatar_emotions_config.h"

namespace game::core {

void BaseBotController::OnCreate() {
    gameController = GlobalGameManager::GameController();
    playerController = GetComponent<BasePlayerController>();
    for (const auto& [ai, level] :
         {std::pair{_easyAI, BotLevel::EASY}, {_normalAI, BotLevel::NORMAL}, {_hardAI, BotLevel::HARD}}) {
        // A mode without levels leaves these null.
        if (!ai) continue;
        ai->botController = this;
        ai->level = level;
    }
}

void BaseBotController::SetInfo(const BotData& data) {
    playerController->playerName = data._botName;
    playerController->jsonCostumeInfo = data.botSkinId;
    playerController->avatarIndex = AvatarEmotionsConfig::Instance().GetRandomAvatarID();
    for (const auto& ai : {_easyAI, _normalAI, _hardAI}) {
        // If no behaviour has the level asked for, botAI stays as it was.
        if (ai && ai->level == data._botLevel) botAI = ai;
    }
}

}  // namespace game::core
