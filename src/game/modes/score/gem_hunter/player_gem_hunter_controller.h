// A person's hunter. Its phone walks it with the stick, at full speed however far the stick is pushed.
#pragma once

#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"
#include "game/modes/shared/character/locomotion.h"

namespace game::modes::gem_hunter {

class PlayerGemHunterController : public BasePlayerGemHunterController {
public:
    Ref<Object> attackRangeObj;  // the ring of the auto-aim's reach, while aiming by hand
    Ref<Object> attackDirObj;    // the arrow

    Vec3 LastMove() const { return move; }

    void ShowAttackRange() const { attackRangeObj->Show(); }
    void HidenAttackRange() const { attackRangeObj->Hide(); }
    void RotateAttackRange(Vec3 direction) const;

    void StartGame() override;
    void ChangeToIdle() override;
    void GameSessionStart() override;
    void ProcessWhenOnApplicationPause(bool isPaused) override;

    void SetPlayerInGrass() override;
    void SetPlayerOutGrass() override;
    void SetPlayerInGrassShowInCam() override;
    void SetPlayerInGrassShowOutCam() override;

protected:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnDie() override;
    void OnRevive() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void HideFromOthers(bool hidden) const;

    Locomotion walk;
    Vec3 move{0};
    // What the smoother was last told, so that it is switched, and made to send at once, only when that changes.
    std::optional<bool> sendingAsMoving;
};

}  // namespace game::modes::gem_hunter
