// The rules of kick the bomb: a boss throws waves of bombs that grow with the time the match has lasted, and the last
// one standing wins. Everybody's score is the moment it was blown up.
#pragma once

#include "game/core/camera/follow_cameras.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/spectating.h"
#include "game/modes/bomb/kick_the_bomb/the_one.h"

namespace game::modes::kick_the_bomb {

class BombController;
class KickBombGamePlayerController;

// How many bombs one throw of a level makes, both bounds included.
struct NumBombInLevel {
    int min = 1;
    int max = 1;

    int GetNumBombSpawn() const { return Random::Range(min, max + 1); }
};

struct KickBombLevelConfig {
    float spawnInterval = 4;         // seconds between two throws
    float startSpawnInterval = 2.5;  // the interval counter's start, so the first throw comes sooner
    // Ascending bounds of the seconds played: L of them make L - 1 levels.
    std::vector<float> levelMilestones;
    std::vector<NumBombInLevel> numBombInLevels;  // level k at k - 1

    // A band is open below and closed above; outside them all, the top level.
    int LevelAt(float timeAlive) const;
    // Absent for a level that the table has no entry for.
    const NumBombInLevel* BombsOf(int level) const;
};

// The boss on his stand. Only the server throws; the clients see his clips through the remote calls.
class BombManBoss : public BaseGameControllerObserverNetwork {
public:
    Rpc<> RpcPlayThrowBombAnimation{this, "RpcPlayThrowBombAnimation", Skip::Server,
                                    &BombManBoss::PlayThrowBombAnimation};
    Rpc<> RpcPlayLaughAnimation{this, "RpcPlayLaughAnimation", Skip::Server, &BombManBoss::PlayLaughAnimation};

    Ref<Animator> animator;
    float percentLaughWhenIdle = 0.5f;
    Template bombPrefab;
    Ref<Object> throwPoint;
    float spawnArenaWidth = 12;   // along x
    float spawnArenaHeight = 20;  // along z
    float targetPositionY = 0;
    Ref<Object> bombParent;  // the thrown bombs hang below it
    Ref<Object> spawnBombOffsetTransform;

    int numBombThrowThisTurn = 1;
    int currLevel = 0;
    bool isIdle = false;
    bool hasLaugh = false;
    std::vector<Vec3> listTargetPoints;

    // On the server.
    void Attack(int level);
    void ThrowBombToTest();
    Vec3 GetRandomTargetPosition() const;
    // The mean x and z, and the first point's y. Absent for no points.
    static std::optional<Vec3> FindCenter(const std::vector<Vec3>& points);
    // The scale of a bomb of that level, from the template's.
    static float ScaleFor(int level, float templateScale);

    void PlayThrowBombAnimation();
    void PlayLaughAnimation();
    void PlayIdleAnimation();

    void GameSessionEnd() override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void ThrowBomb();
    void EndOfClip();
    void FaceTargets();
};

class BombSpawner : public BaseGameControllerObserverNetwork {
public:
    static constexpr float TIME_DOUBLE_BOMB_SPEED = 60;  // seconds of play, after which new fuses burn twice as fast

    static Ref<BombSpawner> Instance() { return TheOne<BombSpawner>(); }

    KickBombLevelConfig levelConfig;
    Ref<BombManBoss> bombManBoss;
    bool isSpawmSingleTurn = false;  // for testing a throw: one only, and no more

    float currTimeAlive = 0;
    float timeCounter = 0;
    float gameTimeCounter = 0;
    bool isPlaying = false;
    bool hasSpawm = false;

    bool IsDoubleBombSpeed() const { return isDoubleBombSpeed; }
    int GetSpawnLevel() const { return levelConfig.LevelAt(currTimeAlive); }
    void SpawnRandomBomb();
    static void HideAllBomb();

    void GameSessionStart() override;
    void GameSessionEnd() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    bool isDoubleBombSpeed = false;
};

class KickBombGameController : public BaseSpectatingGameController {
public:
    Ref<TopDownCameraFollow> camFollow;

    void GameSessionStart() override;

private:
    bool _isTrueStart = false;
};

class KickBombGameRoomController : public BaseRoomController {
public:
    // Seconds past the moment of the match's end that the last one standing is given, so that it ranks first.
    static constexpr double kSurvivorBonus = 5;

    void OnPlayerCompleteGame(BasePlayerController& player) override;
    void OnClientDissconnected(PlayerId id) override;
    void GameSessionEnd() override;

private:
    void RewardTheSurvivor() const;
};

}  // namespace game::modes::kick_the_bomb
