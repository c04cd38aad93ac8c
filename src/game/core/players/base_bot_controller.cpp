#include "game/core/players/base_bot_controller.h"

#include "game/room/chat/avatar_emotions_config.h"

namespace game::core {

void BaseBotController::OnCreate() {
    gameController = GlobalGameManager::GameController();
    playerController = GetComponent<BasePlayerController>();
    for (const auto& [ai, level] :
         {std::pair{easyAI, BotLevel::EASY}, {normalAI, BotLevel::NORMAL}, {hardAI, BotLevel::HARD}}) {
        if (!ai) continue;
        ai->botController = this;
        ai->level = level;
    }
}

void BaseBotController::SetInfo(const BotData& data) {
    playerController->playerName = data.botName;
    playerController->jsonCostumeInfo = data.botSkinId;
    playerController->avatarIndex = AvatarEmotionsConfig::Instance().GetRandomAvatarID();
    for (const auto& ai : {easyAI, normalAI, hardAI}) {
        if (ai && ai->level == data.botLevel) botAI = ai;
    }
}

}  // namespace game::core
