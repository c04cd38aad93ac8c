// Runs a gem hunt: the box's throws on a schedule, the lookups by which characters and bots choose a target, and the
// end of every character's game. The match ends only by the clock, which the HUD watches.
#pragma once

#include "game/core/match/spectating.h"
#include "game/modes/score/gem_hunter/gemhunter_game_config.h"

namespace game::modes::gem_hunter {

class BasePlayerGemHunterController;
class BoxSpawnGemController;
class ButtonFire;
class GemController;
class GemHunterUIController;
class PlayerGemHunterController;

class GemHunterGameManager : public BaseSpectatingGameController {
public:
    static Ref<GemHunterGameManager> Instance();

    Ref<BoxSpawnGemController> _boxSpawnGemController;
    Ref<ButtonFire> btnFirePlayer;
    Ref<Object> grassParent;  // its children are the patches
    Ref<Object> gemParent;    // every gem is made below it
    Ref<GemHunterUIController> gemHunterUiController;

    // From the configuration, when the controller starts.
    float timePerSpawnGem = 15;
    int countGemSpawnFist = 0;
    int countGemSpawn = 0;

    // The match's characters, as they were when it began; those who left read as absent.
    std::vector<Ref<BasePlayerGemHunterController>> listPlayer;

    bool IsTrueStart() const { return _isTrueStart; }

    void GameSessionStart() override;
    void GameSessionEnd() override;

    // On the server: a throw of the box when `isLocal`, else the gems of one who fell at `position`.
    void SpawnGemPos(int amount, Vec3 position, bool isLocal) const;
    // On the server, after a throw (`force`) or a drop (half of the bots, each by chance).
    void CallBotCollectGem(bool force) const;

    // Those within `range` of `position` who are not in grass, in the match's order; the asker too.
    std::vector<Ref<BasePlayerGemHunterController>> GetTargetPlayer(Vec3 position, float range) const;
    // Whoever holds the most gems, the first of equals; none when nobody holds one, or when that is the asker.
    Ref<BasePlayerGemHunterController> GetHighestScorePlayer(PlayerId myPlayerId) const;
    Ref<Object> GetRandomGrass() const;
    std::vector<Ref<GemController>> GetListGem() const;
    // The gems that have landed and are still there.
    std::vector<Ref<Object>> GetListGemCanGet() const;

    // On a client: the fire button works the local character.
    void SetControllPlayer(PlayerGemHunterController& player) const;
    void HideControl() const;
    void ShowControl() const;
    // For development: every bot falls.
    void KillAllBot() const;

protected:
    void OnStart() override;

private:
    void InitData();
    void StartGame();
    void SpawnGem();
    void SpawnGemRecall();
    void EndGame() const;

    bool _isTrueStart = false;
};

}  // namespace game::modes::gem_hunter
