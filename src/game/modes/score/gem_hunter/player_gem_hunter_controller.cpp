/*
 * Turns the local stick into a ground direction each frame and hands it to the walker, with
 * shooting and the idle and move states left to the base class. OnUpdate does nothing until
 * isStartGame is set, which StartGame does on the server. Death and revival take the on-screen
 * controls away and bring them back for whoever has authority. The grass handlers run the base
 * step first, then read its flags to decide whether the object is hidden.
 */
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"

#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/hud/gem_hunter_ui_controller.h"
#include "game/modes/score/gem_hunter/presentation.h"
#include "game/modes/shared/controls.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/input.h"

namespace game::modes::gem_hunter {

void PlayerGemHunterController::OnCreate() {
    BasePlayerGemHunterController::OnCreate();
    walk.Attach(Self());
}

void PlayerGemHunterController::OnStartLocalPlayer() {
    BasePlayerGemHunterController::OnStartLocalPlayer();
    // With false the camera only takes the new target; it then glides there at its follow speed
    // instead of jumping.
    if (const auto camera = GemHunterCameraFollow::Instance()) camera->SetSpectatingCharacter(Self(), false);
    if (gemHunterGameManager) gemHunterGameManager->SetControllPlayer(*this);
    playerIndir->Show();
    otherIndir->Hide();
}

void PlayerGemHunterController::GameSessionStart() {
    BasePlayerGemHunterController::GameSessionStart();
    StartGame();
}

void PlayerGemHunterController::StartGame() {
    BasePlayerGemHunterController::StartGame();
    if (IsServer()) isStartGame = true;
}

void PlayerGemHunterController::ProcessWhenOnApplicationPause(bool isPaused) {
    BasePlayerGemHunterController::ProcessWhenOnApplicationPause(isPaused);
    ChangeToIdle();
}

void PlayerGemHunterController::ChangeToIdle() {
    BasePlayerGemHunterController::ChangeToIdle();
    // A pause reaches this outside OnUpdate, so the walker is given a zero direction here as well.
    if (IsControlledHere()) walk.Walk(Vec3(0));
}

void PlayerGemHunterController::OnUpdate() {
    // A finished game stops steering here, but OnPhysicsStep does not test for it, so a hunter in
    // mid-air still falls.
    if (!HasAuthority() || !isAlive || isFinnishGame || !isStartGame || !gemHunterGameManager) return;
    const auto hud = gemHunterGameManager->gemHunterUiController;
    // With no HUD or no stick the direction is zero, and the hunter stands idle instead of keeping
    // its last move.
    const Ref<Stick> stick = hud ? hud->joyStick : nullptr;
    const Vec3 direction = stick ? GroundDirection(*stick) : Vec3(0);
    move = direction;
    const bool moving = direction != Vec3(0);

    walk.speed = playerSpeed;
    walk.Walk(direction);
    // While shooting, the facing follows the bullet and not the stick, so this comes after the
    // walk.
    if (isShooting) FaceTowards(dirBullet);
    // sendingAsMoving starts empty, which equals neither true nor false, so the first frame always
    // reports its state.
    if (sendingAsMoving != moving) walk.SetMoving(moving);
    sendingAsMoving = moving;
    if (!isShooting) moving ? ChangeToMove() : ChangeToIdle();

    // The keyboard's fire key is a tap of the fire button.
    if (Input::Instance().KeyDown(Key::Space)) Shoot();
}

void PlayerGemHunterController::OnPhysicsStep() {
    if (HasAuthority() && isAlive && isStartGame) walk.Fall();
}

void PlayerGemHunterController::RotateAttackRange(Vec3 direction) const {
    attackDirObj->SetActive(direction != Vec3(0));
    // A zero direction has no rotation to look along, so the arrow is hidden and keeps its old
    // one.
    if (direction != Vec3(0)) attackDirObj->SetRotation(LookRotation(direction));
}

void PlayerGemHunterController::OnDie() {
    // Taken before the base handler runs, so that the test below sees the state from before this
    // death and a repeated call does not hide the controls again.
    const bool wasAlive = isAlive && isStartGame;
    BasePlayerGemHunterController::OnDie();
    if (!wasAlive || !HasAuthority()) return;
    HidenAttackRange();
    if (gemHunterGameManager) gemHunterGameManager->HideControl();
}

void PlayerGemHunterController::OnRevive() {
    BasePlayerGemHunterController::OnRevive();
    if (!isStartGame || !HasAuthority()) return;
    calls.Invoke("ShowControll", 1.5, [this] {
        // The manager is looked up when the delay ends, since it may be gone by then.
        if (gemHunterGameManager) gemHunterGameManager->ShowControl();
    });
}

// Hiding is for the others' screens: one always sees one's own hunter.
void PlayerGemHunterController::HideFromOthers(bool hidden) const {
    if (!IsLocalOwn()) SetHidden(hidden);
}

void PlayerGemHunterController::SetPlayerInGrass() {
    BasePlayerGemHunterController::SetPlayerInGrass();
    HideFromOthers(isInGrass && !isShowByOtherPlayer);
}

void PlayerGemHunterController::SetPlayerInGrassShowInCam() {
    BasePlayerGemHunterController::SetPlayerInGrassShowInCam();
    HideFromOthers(false);
}

void PlayerGemHunterController::SetPlayerInGrassShowOutCam() {
    BasePlayerGemHunterController::SetPlayerInGrassShowOutCam();
    // Out of view again, the hunter is hidden only if it is still in the grass.
    HideFromOthers(isInGrass);
}

void PlayerGemHunterController::SetPlayerOutGrass() {
    BasePlayerGemHunterController::SetPlayerOutGrass();
    // The flag is read after the base step; while it is still set, the hunter stays as it was.
    if (!isInGrass) HideFromOthers(false);
}

}  // namespace game::modes::gem_hunter
