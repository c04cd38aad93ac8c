/*
 * Chooses what a bot does and feeds it into the shared hunter code. One state at a time is
 * current: SetState swaps it, OnUpdate ticks it, and NextState picks the following one from landed
 * gems, targets, the bot's type and chance. Finished shots, deaths, a revival and trigger
 * colliders also force a state. The choices are made only while IsThinking() holds, and the type
 * is drawn on the server. The rest keeps the navigation agent, the aim and the hiding in grass in
 * step with the base class.
 */
#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_controller.h"

#include "game/modes/score/gem_hunter/box_spawn_gem_controller.h"
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "platform/navigation/nav_mesh.h"

namespace game::modes::gem_hunter {
namespace {

constexpr int kStreak = 5;      // gems in a row after a throw, a hit or a kill
constexpr int kMostDraws = 30;  // spots of the ground tried for a run
// How far from a drawn point walkable ground is looked for.
constexpr float kSampleReach = 5.5f;
// Half the width and depth allowed around the origin. Sampling can move a point outwards, from x
// 24 to 26 for instance, so the result is tested and not the draw.
constexpr float kBoundX = 25;
constexpr float kBoundZ = 18;

// As the rules have it when nothing else says: a draw of 0 gives a hard one, 1 a hunter and 2 a farmer.
const GemHunterBotTuning& Standard() {
    static const GemHunterBotTuning tuning{.types = {BotType::Hard, BotType::Hunter, BotType::Farmmer}};
    return tuning;
}

float GrassChance(BotType type) {
    switch (type) {
        case BotType::Idot:
            return 0.25f;
        case BotType::Normal:
            return 0.35f;
        case BotType::Hard:
            return 0.45f;
        // Hunter and Farmmer come here.
        default:
            return 0.5f;
    }
}

}  // namespace

void BotGemHunterController::OnCreate() {
    BasePlayerGemHunterController::OnCreate();
    if (!_navMeshAgent) _navMeshAgent = GetComponent<NavMeshAgent>();
}

// Before the start has read the configuration, so it reads it itself.
void BotGemHunterController::OnEnable() {
    BasePlayerGemHunterController::OnEnable();
    if (_navMeshAgent) _navMeshAgent->speed = GemhunterGameConfig::Load().playerMoveSpeed;
    // Set directly, so IdleState is never entered here, yet the first SetState calls its
    // OnStateExit. That exit must not rely on an enter.
    botState = &IdleState;
    playerIndir->Hide();
    otherIndir->Show();
}

void BotGemHunterController::OnStart() {
    BasePlayerGemHunterController::OnStart();
    if (IsServer()) DrawType();
}

// An empty list of types also falls back to the standard one, so DrawType has at least one to draw
// from.
const GemHunterBotTuning& BotGemHunterController::Tuning() const {
    const auto ai = botController ? botController->botAI.As<GemHunterBotAI>() : nullptr;
    return ai && !ai->tuning.types.empty() ? ai->tuning : Standard();
}

void BotGemHunterController::DrawType() {
    const auto& types = Tuning().types;
    botType = types.at(Random::Range(0, static_cast<int>(types.size())));
}

bool BotGemHunterController::HasLandedGem() const {
    return !gemHunterGameManager->GetListGemCanGet().empty();
}

std::string_view BotGemHunterController::StateName() const {
    if (botState == &IdleState) return "idle";
    if (botState == &RunAwayState) return "run";
    if (botState == &CollectingGemState) return "gemCollect";
    if (botState == &HuntingOtherPlayerState) return "hunter";
    return "";
}

void BotGemHunterController::StartGame() {
    BasePlayerGemHunterController::StartGame();
    if (!IsServer()) return;
    // Set before the first state is chosen, because MoveByDirection and the agent's switches do
    // nothing without it.
    isStartGame = true;
    SetStageOnStartGame();
}

void BotGemHunterController::SetStageOnStartGame() {
    if (!IsThinking()) return;
    if (botType == BotType::Hunter) return SetState("hunter");
    // With a landed gem and a target within 300, three in ten collect and the rest hunt. With no
    // target the bot collects, even if no gem has landed yet.
    const bool collects = (Random::Value() < 0.3f && HasLandedGem()) || !GetTarGetPlayer(300);
    SetState(collects ? "gemCollect" : "hunter");
}

// The old state is left before the new one is entered, and naming the current state restarts it.
// An unknown name leaves no state at all, and OnUpdate then ticks nothing until the next SetState.
void BotGemHunterController::SetState(std::string_view name) {
    if (!IsThinking() || isPlayerFinish) return;
    if (botState) botState->OnStateExit();
    const std::pair<std::string_view, BotGemHunterState*> states[] = {{"idle", &IdleState},
                                                                      {"run", &RunAwayState},
                                                                      {"gemCollect", &CollectingGemState},
                                                                      {"hunter", &HuntingOtherPlayerState}};
    const auto found = std::ranges::find(states, name, &std::pair<std::string_view, BotGemHunterState*>::first);
    botState = found == std::end(states) ? nullptr : found->second;
    if (!botState) return;
    isEntering = true;
    botState->OnStateEnter();
    isEntering = false;
}

void BotGemHunterController::NextState() {
    if (!IsThinking() || gemHunterGameManager->IsEndGame()) return;
    // A state that gives up on entry would otherwise choose again and again within one frame.
    if (isEntering) {
        // OnUpdate takes this up in a later call, outside the entry.
        isNextStatePending = true;
        return;
    }
    // For a bot that is no hunter this makes collecting likelier than 0.75: the remaining quarter
    // draws it again with 0.3, which gives 0.825 in all.
    if (HasLandedGem() && Random::Value() < 0.75f) return SetState("gemCollect");
    if (botType != BotType::Hunter) return SetRandomState();
    const auto target = GetTarGetPlayer(300);
    if (target && !target->isInGrass) return SetState("hunter");
    // A hunter whose target is missing or in grass takes gems if there are some, and draws at
    // random only when there are none.
    if (HasLandedGem()) return SetState("gemCollect");
    SetRandomState();
}

void BotGemHunterController::SetRandomState() {
    if (!IsThinking()) return;
    const int r = Random::Range(0, 10);
    // Of the ten draws, 0 is idle, 1 and 2 run, 3 to 6 hunt and 7 to 9 collect, so 10, 20, 40 and
    // 30 percent.
    SetState(r == 0 ? "idle" : r <= 2 ? "run" : r <= 6 ? "hunter" : "gemCollect");
}

void BotGemHunterController::OnUpdate() {
    if (!IsThinking()) return;
    // The flag is cleared before the call, because the state entered by NextState may give up and
    // set it again for the next update.
    if (std::exchange(isNextStatePending, false)) NextState();
    if (botState) botState->Tick();
    if (isShooting) return FaceTowards(dirBullet);
    // The flag already has the wanted value, so the relay finds no change. What these calls do
    // here is switch the agent on or off to match it.
    isMoving ? ChangeToMove() : ChangeToIdle();
}

Ref<Object> BotGemHunterController::GetTargetGem() const {
    if (!gemHunterGameManager) return nullptr;
    return GetNearEsTransform(gemHunterGameManager->GetListGemCanGet());
}

Ref<Object> BotGemHunterController::GetTargetGrass() const {
    return gemHunterGameManager->GetRandomGrass();
}

Vec3 BotGemHunterController::GetRandomPosRun() {
    const auto grass = Random::Value() < GrassChance(botType) ? GetTargetGrass() : nullptr;
    return grass ? grass->Position() : RandomNavmeshLocation();
}

// Ground found outside the bounds costs one draw and the loop goes on. A point with no ground in
// reach ends it at once with a makeshift target.
Vec3 BotGemHunterController::RandomNavmeshLocation() {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const Vec3 point(Random::Range(-maxXPosRandom, maxXPosRandom), 0, Random::Range(-maxZPosRandom, maxZPosRandom));
        const auto found = NavMesh::SamplePosition(point, kSampleReach, NavMeshArea::kWalkable);
        if (found && std::abs(found->x) <= kBoundX && std::abs(found->z) <= kBoundZ) return *found;
        if (found) continue;
        Vec3 away = Random::InsideUnitSphere();
        away.y = Position().y;
        return glm::length(away) > 1e-4f ? glm::normalize(away) * 12.f : Position();
    }
    // All thirty draws fell outside the bounds, so the place the gems are thrown from serves, put
    // on the ground.
    const Vec3 start = gemHunterGameManager->_boxSpawnGemController->ThrowStart();
    return {start.x, 0, start.z};
}

// Takes a destination, not a direction; the facing is worked out from it.
void BotGemHunterController::MoveByDirection(Vec3 point) {
    if (!isStartGame || !_navMeshAgent) return;
    _navMeshAgent->SetDestination(point);
    FaceTowards(point - Position());
}

void BotGemHunterController::ChangeToMove() {
    BasePlayerGemHunterController::ChangeToMove();
    if (isStartGame && isAlive && _navMeshAgent) _navMeshAgent->SetEnabled(true);
}

void BotGemHunterController::ChangeToIdle() {
    BasePlayerGemHunterController::ChangeToIdle();
    // The base's OnEndGame calls this before clearing isStartGame; the other way round the agent
    // would stay on after the end.
    if (isStartGame && _navMeshAgent) _navMeshAgent->SetEnabled(false);
}

Ref<BasePlayerGemHunterController> BotGemHunterController::GetTarGetPlayer(float radius) const {
    if (isAlmostEndGame && gemHunterGameManager) {
        const auto leader = gemHunterGameManager->GetHighestScorePlayer(uniquePlayerId);
        // Such a bot gets the leader whatever the radius or the grass. Without a leader the answer
        // is null, and no nearest hunter is sought.
        if (Tuning().findsLeaderUnseen || !leader) return leader;
        // A milder bot goes for the leader only while it is in the open, and shoots at it only within reach.
        if (!leader->isInGrass && glm::distance(Position(), leader->Position()) <= radius) return leader;
    }
    return BasePlayerGemHunterController::GetTarGetPlayer(radius);
}

Vec3 BotGemHunterController::Aim(Vec3 way) const {
    const float spread = Tuning().aimSpread;
    // Only the server draws the error, so a client replaying the shot shows it straight. A spread
    // of 4 turns the way by -4 to 4 about the vertical axis.
    if (!IsServer() || spread <= 0) return way;
    return Euler({0, Random::Range(-spread, spread), 0}) * way;
}

void BotGemHunterController::AttackDone() {
    BasePlayerGemHunterController::AttackDone();
    isShooting = false;
    if (!IsThinking()) return;
    // Hides the body again after a shot from grass, unless this device is meant to see the bot.
    if (isInGrass && !isShowByOtherPlayer) HideBody();
    if (targetShoot && targetShoot->isAlive) {
        if (_amountBullet > 0) {
            const auto& tuning = Tuning();
            // The base has just set the reload timer. If this pause is shorter, the next shot
            // cancels that reload, so a quick bot empties its magazine first.
            calls.Invoke("Shoot", Random::Range(tuning.minShotPause, tuning.maxShotPause), [this] { Shoot(); });
            return;
        }
        // The magazine is empty and the target still stands: half the time the bot keeps hunting,
        // otherwise it runs.
        if (Random::Value() < 0.5f) {
            stateForce = kStreak;
            return SetState("hunter");
        }
        return SetState("run");
    }
    // There was a target and it has fallen, so the bot goes for gems. A shot without any target
    // ends in a run.
    if (targetShoot) {
        stateForce = kStreak;
        return SetState("gemCollect");
    }
    SetState("run");
}

void BotGemHunterController::WhenOhterDie() {
    if (!IsThinking()) return;
    const auto& tuning = Tuning();
    if (!tuning.heeds) return;
    const float heed = Random::Range(tuning.minHeed, tuning.maxHeed);
    if (heed <= 0) return GoCollecting();
    // A death during the wait does not restart it, so a row of deaths cannot put the collecting
    // off.
    if (!calls.IsPending("GoCollecting")) calls.Invoke("GoCollecting", heed, [this] { GoCollecting(); });
}

void BotGemHunterController::GoCollecting() {
    if (!IsThinking()) return;
    stateForce = kStreak;
    if (HasLandedGem()) SetState("gemCollect");
}

void BotGemHunterController::OnDie() {
    BasePlayerGemHunterController::OnDie();
    // Otherwise the agent would go on carrying the fallen body to its destination.
    if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
}

void BotGemHunterController::OnRevive() {
    BasePlayerGemHunterController::OnRevive();
    if (!isStartGame) return;
    ShowBody();
    // Later than the 1.5 seconds after which the hunter is alive again. Any sooner, the base's
    // GetTarGetPlayer would find nobody for it and the choice would lean to collecting.
    if (IsServer()) calls.Invoke("SetStageOnStartGame", 1.75, [this] { SetStageOnStartGame(); });
}

void BotGemHunterController::ChangeBotStragedyWhenNearTimeOut() {
    if (IsServer()) {
        const int gems = AmountGemCollect();
        // No gems gives a chance of 1 to turn hunter, one to four gems 0.6, and five or more 0.3;
        // the others turn hard. The current state runs on, and the new type counts from the next
        // choice.
        const float hunterChance = gems == 0 ? 1 : gems > 4 ? 0.3f : 0.6f;
        botType = Random::Value() < hunterChance ? BotType::Hunter : BotType::Hard;
    }
    isAlmostEndGame = true;
}

void BotGemHunterController::SetPlayerInGrass() {
    BasePlayerGemHunterController::SetPlayerInGrass();
    if (!isShowByOtherPlayer) SetHidden(true);
}

void BotGemHunterController::SetPlayerInGrassShowInCam() {
    BasePlayerGemHunterController::SetPlayerInGrassShowInCam();
    SetHidden(false);
}

void BotGemHunterController::SetPlayerInGrassShowOutCam() {
    BasePlayerGemHunterController::SetPlayerInGrassShowOutCam();
    // Out of this device's view the bot is hidden only if it stands in grass; in the open it stays
    // visible.
    SetHidden(isInGrass);
}

// Out of one patch of two, it is still hidden.
void BotGemHunterController::SetPlayerOutGrass() {
    BasePlayerGemHunterController::SetPlayerOutGrass();
    if (!isInGrass) SetHidden(false);
}

void BotAttackHead::OnTriggerEnter(Collider& other) {
    const auto hunter = other.Self().GetComponent<BasePlayerGemHunterController>();
    // Its own collider is left out, or the bot would set itself hunting. A bot already hunting
    // starts that state afresh.
    if (hunter && hunter != bot && bot->IsThinking()) bot->SetState("hunter");
}

void SensorBotAttack::OnTriggerEnter(Collider& other) {
    const auto hunter = other.Self().GetComponent<BasePlayerGemHunterController>();
    // Chance is drawn once for each entry, so a hunter who stays inside is not tried again until
    // it leaves and returns.
    if (hunter && hunter != bot && bot->IsThinking() && Random::Value() < 0.5f) bot->Attack();
}

}  // namespace game::modes::gem_hunter
