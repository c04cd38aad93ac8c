/*
 * Turns two prompts, a zombie close by and a target gone, into a decision by chance or by rule,
 * and hands the act itself back to the bot controller.
 */
#include "game/modes/chase/zombie/bots/zombie_bot_ai.h"

#include "game/modes/chase/zombie/bots/zombie_bot_controller.h"

namespace game::modes::zombie {

ZombieBotController& BaseZombieBotAI::Bot() const {
    return *botController.As<ZombieBotController>();
}

bool BaseZombieBotAI::TargetIsZombie() const {
    const auto target = Bot().TargetPlayer();
    return target && target->IsZombie();
}

void EasyZombieBotAI::PerformTransformTree() {
    if (Random::Value() < percentTransformTreeIfDanger) Bot().BotTransformTree();
}

void EasyZombieBotAI::NoticeTargetDissappear() {
    Bot().LooseTarget();
}

void NormalZombieBotAI::NoticeTargetDissappear() {
    // At 0.5 a target still human is dropped about every second time, one that has turned every
    // time.
    if (Random::Value() < percentLooseTarget || TargetIsZombie()) Bot().LooseTarget();
}

void HardZombieBotAI::PerformTransformTree() {
    Bot().BotTransformTree();
}

void HardZombieBotAI::NoticeTargetDissappear() {
    if (TargetIsZombie()) Bot().LooseTarget();
}

}  // namespace game::modes::zombie
