/*
 * Drives a hunt: it takes its tuning on start, opens the session, and has the box throw gems on a
 * timer that renews itself until the match is over. Throws and calls to the bots happen on the
 * server and only while _isTrueStart is set, so that flag is the switch for the whole schedule.
 * The lookups have no such check: they read listPlayer and the children of gemParent and
 * grassParent as they stand at the moment of the call.
 */
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"

#include "game/core/match/base_room_controller.h"
#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/box_spawn_gem_controller.h"
#include "game/modes/score/gem_hunter/bullet_controll.h"
#include "game/modes/score/gem_hunter/hud/gem_hunter_ui_controller.h"
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"

namespace game::modes::gem_hunter {

Ref<GemHunterGameManager> GemHunterGameManager::Instance() {
    return GlobalGameManager::GetGameController<GemHunterGameManager>();
}

void GemHunterGameManager::OnStart() {
    BaseSpectatingGameController::OnStart();
    InitData();
}

void GemHunterGameManager::InitData() {
    // Has to run before the session starts, because SpawnGem uses these values at once. Until then
    // both counts are zero, and SpawnGemPos drops a throw of zero gems.
    const GemhunterGameConfig config = GemhunterGameConfig::Load();
    timePerSpawnGem = config.ThrowInterval();
    countGemSpawnFist = config.countGemSpawnFist;
    countGemSpawn = config.countGemSpawn;
}

void GemHunterGameManager::GameSessionStart() {
    BaseSpectatingGameController::GameSessionStart();
    // Set before StartGame: without it SpawnGem returns at once, so there would be neither a first
    // throw nor a timer for the later ones.
    _isTrueStart = true;
    StartGame();
    // Emptied first, so that another start does not list anybody twice. Unlike StartGame this also
    // runs on clients, whose lookups need the list too.
    listPlayer.clear();
    for (const auto& player : roomController->Participants<BasePlayerGemHunterController>()) {
        listPlayer.push_back(player);
    }
}

void GemHunterGameManager::StartGame() {
    if (!IsServer()) return;
    for (const auto& player : roomController->Participants<BasePlayerGemHunterController>()) player->StartGame();
    SpawnGem();
}

void GemHunterGameManager::SpawnGem() {
    if (!IsServer() || !_isTrueStart) return;
    SpawnGemPos(countGemSpawnFist, _boxSpawnGemController->Self().Position(), true);
    // The first throw is immediate and the timer starts after it. With the fallback configuration
    // that is 6 gems at 0 seconds, then 3 at 26, 3 at 52 and so on.
    Invoke(timePerSpawnGem, [this] { SpawnGemRecall(); });
}

// It stops once the match is over.
void GemHunterGameManager::SpawnGemRecall() {
    // The pending call is not cancelled when the match ends. It comes once more, finds the flag
    // down and does not renew itself, which breaks the chain.
    if (!_isTrueStart) return;
    SpawnGemPos(countGemSpawn, _boxSpawnGemController->Self().Position(), true);
    Invoke(timePerSpawnGem, [this] { SpawnGemRecall(); });
}

void GemHunterGameManager::SpawnGemPos(int amount, Vec3 position, bool isLocal) const {
    // A count of zero or less is dropped here, before the box hears of it; the timer goes on
    // regardless.
    if (!IsServer() || !_isTrueStart || amount <= 0) return;
    _boxSpawnGemController->SpawnGem(amount, position, isLocal);
}

void GemHunterGameManager::CallBotCollectGem(bool force) const {
    if (!IsServer() || !_isTrueStart) return;
    for (const auto& player : roomController->Participants<BasePlayerGemHunterController>()) {
        // The draw is made anew for each character, so a call without force may reach all of them
        // or none. With force no draw is made.
        if (force || Random::Value() < 0.5f) player->WhenOhterDie();
    }
}

std::vector<Ref<BasePlayerGemHunterController>> GemHunterGameManager::GetTargetPlayer(Vec3 position,
                                                                                      float range) const {
    std::vector<Ref<BasePlayerGemHunterController>> inSight;
    for (const auto& player : listPlayer) {
        // An entry is absent once its character has left, hence the test before any use. The range
        // is inclusive: at a range of 5, somebody exactly 5 away counts.
        if (player && !player->isInGrass && glm::distance(player->Position(), position) <= range) {
            inSight.push_back(player);
        }
    }
    return inSight;
}

Ref<BasePlayerGemHunterController> GemHunterGameManager::GetHighestScorePlayer(PlayerId myPlayerId) const {
    Ref<BasePlayerGemHunterController> leader;
    int most = 0;
    for (const auto& player : listPlayer) {
        // Strictly more, so a tie keeps the earlier one and nobody leads with zero. With 4, 7 and
        // 7 gems in list order, the second character is the leader.
        if (player && player->AmountGemCollect() > most) {
            leader = player;
            most = player->AmountGemCollect();
        }
    }
    // The asker is ruled out only after the search, so a leader who asks gets nothing rather than
    // the runner-up.
    return leader && leader->uniquePlayerId != myPlayerId ? leader : nullptr;
}

Ref<Object> GemHunterGameManager::GetRandomGrass() const {
    // Without a patch there is no index to draw, so callers must be ready for null.
    if (!grassParent || grassParent->ChildCount() == 0) return nullptr;
    return grassParent->Child(Random::Range(0, grassParent->ChildCount()));
}

std::vector<Ref<GemController>> GemHunterGameManager::GetListGem() const {
    std::vector<Ref<GemController>> gems;
    for (Object& child : gemParent->Children()) {
        // Children of gemParent that carry no GemController are passed over. The list is a
        // snapshot, and a later throw does not show up in it.
        if (const auto gem = child.GetComponent<GemController>()) gems.push_back(gem);
    }
    return gems;
}

std::vector<Ref<Object>> GemHunterGameManager::GetListGemCanGet() const {
    std::vector<Ref<Object>> landed;
    for (const auto& gem : GetListGem()) {
        if (gem->IsCanGet()) landed.emplace_back(gem->Self());
    }
    return landed;
}

void GemHunterGameManager::SetControllPlayer(PlayerGemHunterController& player) const {
    if (btnFirePlayer) btnFirePlayer->player = player;
}

void GemHunterGameManager::HideControl() const {
    if (gemHunterUiController) gemHunterUiController->HideControll();
}

void GemHunterGameManager::ShowControl() const {
    if (gemHunterUiController) gemHunterUiController->ShowControll();
}

void GemHunterGameManager::KillAllBot() const {
    for (const auto& player : roomController->Participants<BasePlayerGemHunterController>()) {
        if (!player->IsLocalPlayer()) player->Die();
    }
}

void GemHunterGameManager::GameSessionEnd() {
    BaseSpectatingGameController::GameSessionEnd();
    if (!IsServer()) return;
    // Lowered before EndGame, so that a character ending its game can no longer set off a throw, a
    // drop or a call to the bots.
    _isTrueStart = false;
    EndGame();
}

void GemHunterGameManager::EndGame() const {
    for (const auto& player : roomController->Participants<BasePlayerGemHunterController>()) player->EndGame();
}

}  // namespace game::modes::gem_hunter
