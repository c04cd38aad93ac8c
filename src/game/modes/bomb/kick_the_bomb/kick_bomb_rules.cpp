/*
 * Runs a match on the server, from the clock to the last survivor. BombSpawner counts the seconds
 * played, turns them into a level and a number of bombs, and hands both to BombManBoss. The boss
 * picks target points and starts his throw clip, and the clip's release event creates the
 * networked bombs, so a throw's level and targets must be in place before the clip plays. The room
 * controller watches who is left, gives a lone survivor the latest time and ends the game.
 */
#include "game/modes/bomb/kick_the_bomb/kick_bomb_rules.h"

#include "game/core/audio/sound_manager.h"
#include "game/foundation/frolix_utils.h"
#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "game/modes/shared/controls.h"
#include "platform/net/session/network_client.h"
#include "platform/net/session/network_server.h"

namespace game::modes::kick_the_bomb {

// With bounds {0, 20, 45, 75, 105}, 20 seconds is still level 1, 20.1 is level 2, and 110 matches
// no band and gives 4. Exactly 0 matches none either, but the spawner adds time before it asks. An
// empty table gives 0, which BombsOf turns down.
int KickBombLevelConfig::LevelAt(float timeAlive) const {
    const int bounds = static_cast<int>(levelMilestones.size());
    for (int i = 0; i + 1 < bounds; ++i) {
        if (levelMilestones[i] < timeAlive && timeAlive <= levelMilestones[i + 1]) return i + 1;
    }
    return std::max(bounds - 1, 0);
}

const NumBombInLevel* KickBombLevelConfig::BombsOf(int level) const {
    if (level < 1 || level > std::ssize(numBombInLevels)) return nullptr;
    return &numBombInLevels[level - 1];
}

void BombManBoss::OnCreate() {
    BaseGameControllerObserverNetwork::OnCreate();
    if (!animator) animator = GetComponent<Animator>();
    // No laugh is rolled until a first clip has ended and EndOfClip opens an idle phase.
    isIdle = false;
    animator->OnEvent("ThrowBomb").Subscribe(this, &BombManBoss::ThrowBomb);
    animator->OnEvent("EndThrow").Subscribe(this, &BombManBoss::EndOfClip);
    animator->OnEvent("EndLaugh").Subscribe(this, &BombManBoss::EndOfClip);
    // The clips play everywhere; only a device with somebody watching hears them.
    const auto heard = [](const char* clip) {
        // The handler outlives this call, so it copies the pointer; the string literal behind it
        // lasts as long as the program.
        return [clip] {
            if (NetworkClient::Active()) SoundManager::Instance().PlaySfx(clip);
        };
    };
    animator->OnEvent("BossLaughs").Subscribe(this, heard("modes/kick_the_bomb/laugh"));
    animator->OnEvent("BossThrows").Subscribe(this, heard("modes/kick_the_bomb/throw"));
}

void BombManBoss::GameSessionEnd() {
    BaseGameControllerObserverNetwork::GameSessionEnd();
    if (!IsServer() || !bombParent) return;
    for (Object& child : bombParent->Children()) {
        // Children without a BombController are left alone, so the parent may hold other things
        // too.
        if (child.GetComponent<BombController>()) NetworkServer::Instance().Destroy(child);
    }
}

// A laugh or a throw has ended: a new idle phase, with a new chance of a laugh.
void BombManBoss::EndOfClip() {
    isIdle = true;
    hasLaugh = false;
}

void BombManBoss::OnUpdate() {
    if (DebugKeyDown(Key::T)) ThrowBombToTest();
    if (!IsServer() || !isIdle || hasLaugh) return;
    // Set before the roll, so an idle phase rolls once rather than on each frame, whichever way
    // the roll goes.
    hasLaugh = true;
    if (Random::Value() > percentLaughWhenIdle) {
        PlayLaughAnimation();
        RpcPlayLaughAnimation();
    }
}

void BombManBoss::Attack(int level) {
    if (!RequireServer()) return;
    // ThrowBomb reads the level and the targets later, at the clip's release, so they are stored
    // before the clip starts. The remote call skips the server, which is why the server plays the
    // clip itself.
    currLevel = level;
    listTargetPoints.clear();
    for (int i = 0; i < numBombThrowThisTurn; ++i) listTargetPoints.push_back(GetRandomTargetPosition());
    FaceTargets();
    PlayThrowBombAnimation();
    RpcPlayThrowBombAnimation();
}

void BombManBoss::ThrowBombToTest() {
    if (IsServer()) {
        // Level 0 has no case in ScaleFor, so the test bomb keeps the template's scale. On a
        // client the key plays the clip there and throws nothing.
        currLevel = 0;
        listTargetPoints = {Vec3(0, targetPositionY, 0)};
        FaceTargets();
    }
    PlayThrowBombAnimation();
    if (IsServer()) RpcPlayThrowBombAnimation();
}

Vec3 BombManBoss::GetRandomTargetPosition() const {
    const Vec3 centre = spawnBombOffsetTransform->Position();
    // With the default 12 by 20 arena, a target lies up to 6 from the centre along x and up to 10
    // along z.
    return {centre.x + Random::Range(-spawnArenaWidth / 2, spawnArenaWidth / 2), centre.y + targetPositionY,
            centre.z + Random::Range(-spawnArenaHeight / 2, spawnArenaHeight / 2)};
}

std::optional<Vec3> BombManBoss::FindCenter(const std::vector<Vec3>& points) {
    // Without this, no points would mean dividing zero by zero.
    if (points.empty()) return std::nullopt;
    Vec3 sum{0};
    for (const Vec3& point : points) sum += point;
    const float count = static_cast<float>(points.size());
    return Vec3(sum.x / count, points.front().y, sum.z / count);
}

void BombManBoss::FaceTargets() {
    const auto centre = FindCenter(listTargetPoints);
    if (!centre) return;
    const Vec3 way = Flat(*centre - Position());
    // Only the turn about the vertical matters, so height is dropped. A target straight below or
    // above leaves no direction to look in, and the boss keeps his rotation.
    if (glm::length(way) > 1e-4f) Self().SetRotation(LookRotation(way, kUp));
}

// Level 3 draws twice: 33% keep the template's scale, about 44% (0.67 × 0.66) get 4, and about 23%
// get 5. Level 4 draws whole numbers with the upper bound left out: 4, 5 or 6.
float BombManBoss::ScaleFor(int level, float templateScale) {
    switch (level) {
        case 2:
            return Random::Value() < 0.33f ? 4 : templateScale;
        case 3:
            if (Random::Value() < 0.33f) return templateScale;
            return Random::Value() < 0.66f ? 4 : 5;
        case 4:
            return static_cast<float>(Random::Range(4, 7));
        default:
            return templateScale;
    }
}

// The throw clip's moment of release. The clip plays everywhere, but only the server's throws.
void BombManBoss::ThrowBomb() {
    if (!IsServer()) return;
    const auto spawner = BombSpawner::Instance();
    for (const Vec3& target : listTargetPoints) {
        Object& bomb =
            Instantiate(bombPrefab, {.position = throwPoint->Position(), .rotation = throwPoint->Rotation()});
        auto& controller = bomb.Require<BombController>();
        controller.targetPos = target;
        // Fixed at the throw, so bombs already out keep their pace when the doubling begins.
        // Without a spawner the speed is normal.
        controller.SetDoubleSpeed(spawner && spawner->IsDoubleBombSpeed());
        // A kinematic body ignores gravity and forces, so physics does not disturb the flight to
        // the target.
        if (controller.myRigidbody) controller.myRigidbody->isKinematic = true;
        bomb.SetLocalScale(Vec3(ScaleFor(currLevel, bomb.LocalScale().x)));
        bomb.SetRotation(Euler({0, static_cast<float>(Random::Range(0, 360)), 0}));
        if (bombParent) bomb.SetParent(bombParent);
        // Comes last, once target, speed, scale, rotation and parent are set.
        NetworkServer::Instance().Spawn(bomb);
    }
}

void BombManBoss::PlayThrowBombAnimation() {
    isIdle = false;
    animator->Play("ThrowBomb");
}

void BombManBoss::PlayLaughAnimation() {
    isIdle = false;
    animator->Play("Laugh");
}

// Unlike EndOfClip this leaves hasLaugh as it is, so it brings no new chance of a laugh.
void BombManBoss::PlayIdleAnimation() {
    isIdle = true;
    animator->Play("Idle");
}

void BombSpawner::OnCreate() {
    BaseGameControllerObserverNetwork::OnCreate();
    TheOne<BombSpawner>() = this;
    // Starting at 2.5 against an interval of 4, the first throw comes about 1.5 seconds into play.
    timeCounter = levelConfig.startSpawnInterval;
}

void BombSpawner::OnDestroy() {
    // The slot is cleared only while it still points here, so a spawner that has since taken it
    // over stays registered.
    if (TheOne<BombSpawner>() == this) TheOne<BombSpawner>() = nullptr;
    if (const auto game = GlobalGameManager::GameController()) game->UnRegisterGameSessionEvent(this);
    BaseGameControllerObserverNetwork::OnDestroy();
}

void BombSpawner::GameSessionStart() {
    BaseGameControllerObserverNetwork::GameSessionStart();
    isPlaying = true;
    Log::Info("Start spawm bomb");
}

void BombSpawner::GameSessionEnd() {
    BaseGameControllerObserverNetwork::GameSessionEnd();
    isPlaying = false;
    Log::Info("Stop spawm bomb");
    // A clip under way at the end can still release its bombs, since ThrowBomb does not ask
    // whether the match is on; this later sweep hides those out by then.
    if (IsServer()) Invoke(3, &BombSpawner::HideAllBomb);
}

void BombSpawner::HideAllBomb() {
    FrolixUtils::HideAllGameObjectWithTag(GameTags::BOMB_TAG);
}

void BombSpawner::OnUpdate() {
    if (!IsServer() || !isPlaying) return;
    const float delta = Time::Delta();
    gameTimeCounter += delta;
    if (gameTimeCounter > TIME_DOUBLE_BOMB_SPEED) isDoubleBombSpeed = true;
    currTimeAlive += delta;
    timeCounter += delta;
    if (timeCounter > levelConfig.spawnInterval) {
        // Restarts from zero rather than from the 2.5 that shortened the first wait.
        timeCounter = 0;
        SpawnRandomBomb();
    }
}

void BombSpawner::SpawnRandomBomb() {
    if (isSpawmSingleTurn) {
        if (!std::exchange(hasSpawm, true)) bombManBoss->ThrowBombToTest();
        return;
    }
    const int level = GetSpawnLevel();
    const NumBombInLevel* bombs = levelConfig.BombsOf(level);
    if (!bombs) return Log::Error("The level table has no entry for level {}", level);
    // Must precede Attack, which draws this many targets. At 30 seconds the wired table gives
    // level 2 and its entry {2, 3}, so two or three bombs.
    bombManBoss->numBombThrowThisTurn = bombs->GetNumBombSpawn();
    bombManBoss->Attack(level);
}

void KickBombGameController::GameSessionStart() {
    BaseSpectatingGameController::GameSessionStart();
    // The flag lets the event be logged once per controller, however often a session starts.
    if (!std::exchange(_isTrueStart, true)) CoreAnalytic::LogEvent("bombrunner_start");
    if (!IsClient() || !camFollow) return;
    if (const auto player = GlobalGameManager::LocalPlayerController())
        camFollow->SetSpectatingCharacter(player->Self(), false);
}

void KickBombGameRoomController::OnPlayerCompleteGame(BasePlayerController& player) {
    if (!RequireServer()) return;
    BaseRoomController::OnPlayerCompleteGame(player);
    // The second test keeps a match that is already over from being rewarded and ended again.
    if (!CheckEndGame() || GlobalGameManager::GameController()->IsEndGame()) return;
    // Before EndGame, so the survivor's time is set when the match closes.
    RewardTheSurvivor();
    GlobalGameManager::EndGame();
}

// Whoever is left when the others have gone wins, as much as one left by the blasts.
void KickBombGameRoomController::OnClientDissconnected(PlayerId id) {
    // Read before the base call, which may itself end the match. The reward is then given only if
    // this departure ended it, not when somebody leaves afterwards.
    const bool wasPlaying =
        GlobalGameManager::Instance().hasStartGame && !GlobalGameManager::GameController()->IsEndGame();
    BaseRoomController::OnClientDissconnected(id);
    if (wasPlaying && GlobalGameManager::GameController()->IsEndGame()) RewardTheSurvivor();
}

void KickBombGameRoomController::RewardTheSurvivor() const {
    // If the last players went together, nobody is left and nobody gets the bonus.
    if (numPlayerNotFinished != 1) return;
    const auto last = GetPlayerNotFinished<KickBombGamePlayerController>();
    if (!last) return;
    // A later time ranks higher: with the match ending at 100, the survivor gets 105 and beats a
    // rival blown up at 100.
    last->SetTimeDie(NetworkTime::Now() + kSurvivorBonus);
    Log::Info("last player: {}", last->playerName.Get());
}

void KickBombGameRoomController::GameSessionEnd() {
    BaseRoomController::GameSessionEnd();
    if (NetworkServer::Active()) FrolixUtils::HideAllGameObjectWithTag(GameTags::BOMB_TAG);
}

}  // namespace game::modes::kick_the_bomb
