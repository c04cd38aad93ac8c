/*
 * Runs a match from its start to the end of the clock, and cleans up after a thief who leaves. At
 * the start the server hands out houses and score boxes before the base class begins the session,
 * and then the bots, the stick and the spawner are set going. The clock's timeout, which only the
 * server listens to, leads through EndGameByTheClock to the end of the game. The room controller
 * replaces the box of a leaving thief before the base class deals with the departure.
 */
#include "game/modes/score/box_stealing/cuop_qua_game_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/score/box_stealing/player.h"

namespace game::modes::box_stealing {

void CuopQuaGameController::GameSessionStart() {
    CreateIndexForAllPlayer();
    BaseGameController::GameSessionStart();
    botEnable = true;
    joystick->Show();
    boxSpawner->StartSpawn();
    // The flag keeps a second session start from subscribing again, which would end the game twice
    // on one timeout.
    if (IsServer() && !std::exchange(isSubscribedToClock, true)) {
        clock->OnTimeOut.Subscribe(this, &CuopQuaGameController::EndGameByTheClock);
    }
}

// The last five seconds are heard, so that nobody is caught on the way home.
void CuopQuaGameController::OnUpdate() {
    constexpr int kLastSeconds = 5;
    const int left = clock->currentTime;
    // Runs every frame, so the last second heard is remembered: the sound plays once each at 5, 4,
    // 3, 2 and 1, and not at 0.
    if (Phase() != MatchPhase::Playing || left > kLastSeconds || left <= 0 || left == lastSecondHeard) return;
    lastSecondHeard = left;
    SoundManager::Instance().PlaySfx("modes/box_stealing/last_seconds");
}

void CuopQuaGameController::GameSessionEnd() {
    BaseGameController::GameSessionEnd();
    botEnable = false;
    joystick->Hide();
}

// Each thief gets the house nearest to where it starts, and the score box of its place in the room.
void CuopQuaGameController::CreateIndexForAllPlayer() {
    if (!RequireServer()) return;
    const auto& boxes = scoreBoxesController->scoreBoxList;
    int i = 0;
    for (const auto& participant : roomController->Participants()) {
        // Counted before the cast, so a participant that is no Player still takes up its place and
        // the later ones keep theirs.
        const int place = i++;
        const auto player = participant.As<Player>();
        if (!player) continue;
        if (const auto home = SearchNearestHomeForPlayer(*player)) player->index = home->index;
        // A thief beyond the last score box still has its house: with four boxes, the one at place
        // 4 plays without a score box.
        if (place >= static_cast<int>(boxes.size())) continue;
        ScoreBoxController& scoreBox = *boxes[place];
        scoreBox.ShowMe();
        scoreBox.SetPlayer(*player);
        player->SetScoreBox(scoreBox);
    }
    // Has to follow the loop above, which hands the score boxes out; those still at -1 are hidden.
    for (const auto& scoreBox : boxes) {
        if (scoreBox->index == -1) scoreBox->HideMe();
    }
}

// Null when there are no houses, and the caller then leaves the thief's index as it was.
Ref<Home> CuopQuaGameController::SearchNearestHomeForPlayer(const Player& player) const {
    Ref<Home> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& home : homes->homeList) {
        const float distance = glm::distance(home->Position(), player.Position());
        if (distance < best) {
            best = distance;
            nearest = home;
        }
    }
    return nearest;
}

// Acts on the server only; GameSessionEnd does the same wherever it runs.
void CuopQuaGameController::FinishGameCuopQua() {
    if (!RequireServer()) return;
    joystick->Hide();
    botEnable = false;
}

void CuopQuaGameController::EndGameByTheClock() {
    Log::Error("End Game Called By Cuop Qua");
    FinishGameCuopQua();
    GlobalGameManager::EndGame();
}

void CuopQuaRoomController::OnClientDissconnected(PlayerId disconnectedPlayerId) {
    if (!RequireServer()) return;
    const auto player = FindParticipant<Player>(disconnectedPlayerId);
    if (player && player->BoxInHand) {
        Log::Error("Try Spawn Instead Box for box destroyed");
        Box& carried = *player->BoxInHand;
        const Vec3 where = player->Position() + Vec3(0, 1, 0);
        // Cleared before the box is destroyed, so that Player::OnDestroy does not reach for a box
        // that is gone.
        player->BoxInHand = nullptr;
        // Gone everywhere at once, rather than with whichever copy of its carrier goes first.
        NetworkServer::Instance().Destroy(carried.Self());
        // The new box has no owner and HomeIndex -1, so a thief with any house may take it and
        // nobody loses a point.
        BoxServices::Instance()->GetBox(where);
        Log::Error("Try Hide ScoreBox of Player destroyed");
        HideScoreBox(player->index);
    } else if (player) {
        Log::Error(
            "Found player to remove the box onclinentdisconect at cuop qua player room controller but have no box in "
            "hand");
    }
    // Comes last, so that the thief can still be looked up and its box replaced first.
    BaseRoomController::OnClientDissconnected(disconnectedPlayerId);
}

// The number is a thief's house index, matched against each score box's own index and not its
// position in the list.
void CuopQuaRoomController::HideScoreBox(int scoreBoxIndex) const {
    if (!RequireServer()) return;
    for (const auto& scoreBox : CuopQuaGameController::Instance()->scoreBoxesController->scoreBoxList) {
        if (scoreBox->index == scoreBoxIndex) scoreBox->HideMe();
    }
}

}  // namespace game::modes::box_stealing
