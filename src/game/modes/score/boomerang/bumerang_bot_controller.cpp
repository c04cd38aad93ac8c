/*
 * Turns pillars that enter a bot's sensor into throws. The sensor finds the pillar behind the
 * collider and hands it to the bot's controller, which drops it unless the session runs and this
 * is the server, and then asks the bot's AI. The AI's level decides by a random draw, and its
 * throw goes back through the controller to the player controller, which refuses it while another
 * is under way. The sensor is switched on when the session starts and off when it ends.
 */
#include "game/modes/score/boomerang/bumerang_bot_controller.h"

#include "game/modes/score/boomerang/bumerang_game_controller.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/target_monster.h"

namespace game::modes::boomerang {
namespace {

constexpr const char* kSensorTag = "BumerangTarget";
// Where the far lanes begin, by the scene.
constexpr float kFarZ = 6.0f;
constexpr float kFarZHorizontal = 2.3f;

}  // namespace

void BumerangBotController::OnStart() {
    BaseBotController::OnStart();
    bumerangPlayerController = GetComponent<BumerangPlayerController>();
}

void BumerangBotController::OnBotStartGame() {
    BaseBotController::OnBotStartGame();
    isPlaying = true;
    if (const auto ai = botAI.As<BumerangBotAI>(); ai && ai->sensor) ai->sensor->SetActive(true);
}

void BumerangBotController::OnBotCompletedGame() {
    BaseBotController::OnBotCompletedGame();
    isPlaying = false;
    if (const auto ai = botAI.As<BumerangBotAI>(); ai && ai->sensor) ai->sensor->SetActive(false);
}

void BumerangBotController::Throw() const {
    if (bumerangPlayerController) bumerangPlayerController->BotThrowBumerang();
}

void BumerangBotController::OnDetectTarget(const TargetMonster& pillar) const {
    if (!isPlaying || !IsServer()) return;
    if (const auto ai = botAI.As<BumerangBotAI>()) ai->CheckToThrowBumerang(pillar);
}

void BumerangBotSensor::OnTriggerEnter(Collider& other) {
    if (!bumerangBotController || !other.HasTag(kSensorTag)) return;
    // The tagged collider may sit on a child of the pillar, so the pillar is looked up among its
    // parents.
    const auto pillar = other.GetComponentInParent<TargetMonster>();
    if (pillar) bumerangBotController->OnDetectTarget(*pillar);
}

bool BumerangBotAI::CheckToThrowBumerang(const TargetMonster& /*pillar*/) {
    return true;
}

void BumerangBotAI::Throw() const {
    if (const auto bot = GetComponent<BumerangBotController>()) bot->Throw();
}

Routine BumerangBotAI::IEThrow(float delay) {
    co_await Seconds(delay);
    Throw();
}

// Measured from the middle of the field towards the far side of the one who throws: the rule was made for throwers who
// all stand at -z, and a thrower at +z, who faces -z, sees the field mirrored.
bool BumerangBotAI::TargetTooFar(const TargetMonster& pillar) const {
    const auto game = BumerangGameController::Instance();
    const bool isHorizontal = game && game->gameName == GameEnum::BumerangGame_Old;
    // A thrower at z = 5 gives -1, so a pillar at z = -3 counts as 3: past 2.3 in the horizontal
    // scene, but short of 6 in the other.
    const float towardFarSide = Position().z < 0 ? 1.f : -1.f;
    return pillar.Self().Position().z * towardFarSide >= (isHorizontal ? kFarZHorizontal : kFarZ);
}

bool BumerangBotAI::BombComesFirst(const TargetMonster& pillar) {
    return pillar.bombIndex == 2;
}

bool EasyBumreangAI::CheckToThrowBumerang(const TargetMonster& /*pillar*/) {
    if (Random::Value() < percentThrowCorrect) {
        Throw();
    } else {
        // The late throw does not look at the pillar again. If another throw is under way by then,
        // BotThrowBumerang drops it.
        StartRoutine(IEThrow(rangeDelayThrow.Draw()));
    }
    return true;
}

bool NormalBumerangAI::CheckToThrowBumerang(const TargetMonster& pillar) {
    // With a share of 0.7 the bot looks for the bomb about seven times in ten, and otherwise
    // throws at whatever came.
    if (Random::Value() < percentSmartVoidBomb && BombComesFirst(pillar)) return false;
    Throw();
    return true;
}

bool HardBumerangAI::CheckToThrowBumerang(const TargetMonster& pillar) {
    // One draw governs both checks, so a bot that fails it throws even at a bomb or a far lane.
    if (Random::Value() < percentSmartVoidBomb) {
        if (BombComesFirst(pillar)) return false;
        if (TargetTooFar(pillar)) return true;
    }
    Throw();
    return true;
}

}  // namespace game::modes::boomerang
