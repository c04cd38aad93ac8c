/*
 * Keeps one bomb going through the match and closes the match when a single player remains. A drop
 * picks a random player still in and starts the fuse routine; when the time is up the holder
 * detonates and the routine drops the next bomb. The room controller watches finishes and
 * departures, marks the survivor, and has the bomb replaced if its holder left. Bomb and room
 * decisions are taken on the server.
 */
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"

#include "game/core/match/mode_events.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_player_controller.h"
#include "platform/net/session/network_client.h"

namespace game::modes::pass_the_bomb {

void DiBombGameController::OnStart() {
    // The corners are filled in here for the bots, which read them through GetCurrentCorner when
    // they flee with two edges touched.
    BaseSpectatingGameController::OnStart();
    topLeftCorner = {.baseVector = {1, 0, 0}, .transform = topLeftTransform};
    topRightCorner = {.baseVector = {0, 0, -1}, .transform = topRightTransform};
    bottomLeftCorner = {.baseVector = {0, 0, 1}, .transform = bottomLeftTransform};
    bottomRightCorner = {.baseVector = {-1, 0, 0}, .transform = bottomRightTransform};
}

void DiBombGameController::GameSessionStart() {
    BaseSpectatingGameController::GameSessionStart();
    ServerDropBombsOnPlayers();
}

void DiBombGameController::GameSessionEnd() {
    BaseSpectatingGameController::GameSessionEnd();
    // Otherwise the countdown could outlive the session.
    fuse.Stop();
}

Ref<DiBombPlayerController> DiBombGameController::Holder() const {
    for (const auto& player : roomController->Participants<DiBombPlayerController>()) {
        if (player->isHoldingBomb) return player;
    }
    return nullptr;
}

void DiBombGameController::ServerDropBombsOnPlayers() {
    // An existing holder blocks the drop, which keeps the bomb single and makes repeated calls
    // harmless.
    if (!IsServer() || IsEndGame() || Holder()) return;
    std::vector<Ref<DiBombPlayerController>> candidates;
    for (const auto& player : roomController->Participants<DiBombPlayerController>()) {
        if (!player->isPlayerFinish) candidates.push_back(player);
    }
    // A lone survivor gets no bomb, and the chain of drops ends here.
    if (candidates.size() < 2) return;

    const auto& chosen = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    bombLock = false;
    chosen->ServerSwitchToBombState();
    // Stops any earlier countdown, so that two never run against the same bomb.
    fuse.Stop();
    fuse = StartRoutine(IEBombCountDown());
}

// The fuse belongs to the bomb: a pass moves it on to the new holder without winding it back. Whoever holds the bomb
// when the time is up explodes, looked up at that moment, since the last holder seen may have passed it since.
Routine DiBombGameController::IEBombCountDown() {
    co_await Seconds(0.2);
    float elapsed = 0;
    for (;;) {
        if (IsEndGame()) co_return;
        if (elapsed > bombTime) {
            bombLock = true;
            if (const auto holder = Holder()) holder->ServerDetonate();
            // The drop stops and replaces the fuse handle, which is this very routine, so nothing
            // may follow the call here.
            co_return ServerDropBombsOnPlayers();
        }
        elapsed += Time::Delta();
        const auto holder = Holder();
        // The holder has gone: the bomb went with it, and a fresh one falls on somebody who is still in.
        if (!holder) co_return ServerDropBombsOnPlayers();
        // Grows from near 0 to about 1: with a bombTime of 10 and 4 seconds gone it is 0.4. The
        // last value can pass 1 by a frame's worth, because the limit is tested before the time is
        // added.
        const float share = elapsed / bombTime;
        holder->RpcUpdateBomb(share);
        holder->UpdateBomb(share);
        co_await NextFrame();
    }
}

void DiBombGameController::CheckToSpawnBombWhenClientDisconnect() {
    // A holder still present means that somebody else left, and the running fuse goes on
    // untouched.
    if (!IsServer() || Holder()) return;
    Log::Error("Holding bomb player disconnect");
    if (Phase() != MatchPhase::Playing) return;
    fuse.Stop();
    ServerDropBombsOnPlayers();
}

// The belts meet in the corners; running clockwise, the corners are the top and bottom belts'.
SliderDirection DiBombGameController::GetSliderDirection(Vec3 position) const {
    // For example, with limits of -7 and 7 and a width of 2, h is 1: x = 0, z = 6.5 lies on
    // leftSlider, while x = 0, z = 0 is on no belt and gives NONE.
    const float h = sliderWidth / 2, x = position.x, z = position.z;
    const bool clockwise = isSliderClockWiseDirection;
    const GameDiBombSliderController* slider = nullptr;
    if (x < minX + h) {
        slider = clockwise ? (z > maxZ ? &*leftSlider : &*bottomSlider) : (z <= minZ ? &*rightSlider : &*bottomSlider);
    } else if (x < maxX - h) {
        if (z >= maxZ - h) {
            slider = &*leftSlider;
        } else if (z <= minZ + h) {
            slider = &*rightSlider;
        }
    } else {
        slider = clockwise ? (z > minZ ? &*topSlider : &*rightSlider) : (z <= maxZ - h ? &*topSlider : &*leftSlider);
    }
    return slider ? slider->Direction() : SliderDirection::NONE;
}

void DiBombRoomController::OnPlayerCompleteGame(BasePlayerController& player) {
    if (!RequireServer()) return;
    const int before = numPlayerNotFinished;
    BaseRoomController::OnPlayerCompleteGame(player);
    // An unchanged count means that this call finished nobody new, so the ending cannot run twice
    // for the same player.
    if (numPlayerNotFinished == before || !CheckEndGame()) return;
    CrownTheSurvivor();
    CoreAnalytic::LogFirstTimeEvent(ModeEvents::Of(GameEnum::DiBombGame).firstPass);
    GlobalGameManager::EndGame();
}

void DiBombRoomController::OnClientDissconnected(PlayerId id) {
    if (!RequireServer()) return;
    const auto game = GlobalGameManager::GetGameController<DiBombGameController>();
    // Read before the base call, which may itself change whether the game is over.
    const bool wasPlaying = GlobalGameManager::Instance().hasStartGame && game && !game->IsEndGame();
    BaseRoomController::OnClientDissconnected(id);
    if (wasPlaying && GetNumPlayerNotFinished() == 1) CrownTheSurvivor();
    // Comes after the base call has dealt with the departure, so that Holder() is asked about
    // those who remain.
    if (game) game->CheckToSpawnBombWhenClientDisconnect();
}

void DiBombRoomController::CrownTheSurvivor() const {
    const auto last = GetPlayerNotFinished<DiBombPlayerController>();
    if (!last) return;
    Log::Info("last player: {}", last->playerName.Get());
    // Puts the survivor's time later than the present moment by the bonus.
    last->timeDie = NetworkTime::Now() + kSurvivorBonus;
}

}  // namespace game::modes::pass_the_bomb
