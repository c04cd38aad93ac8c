// A gem hunter, person or bot: it walks, shoots from a magazine of three, carries gems, hides in grass, falls at no
// hit points and comes back shielded. The device that controls it judges its shots; the server decides deaths.
#pragma once

#include "game/core/hud/player_panels.h"
#include "game/core/players/base_player_controller.h"
#include "game/foundation/named_calls.h"
#include "platform/engine/visuals/particle_system.h"
#include "platform/physics/collider.h"

namespace game::modes::gem_hunter {

class BulletBarPlayerGemHunterControll;
class GemHunterGameManager;
class HpBarPlayerGemHunterControll;
class UIGemCollectControll;

// No command carries a direction that physics could not follow.
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class BasePlayerGemHunterController : public BasePlayerController {
    using Hunter = BasePlayerGemHunterController;

public:
    // Run at once where the character is controlled, then replayed by everyone else. Running and standing are told
    // only when they change.
    Relay<> RelayChangeToMove{this, {"CmdOnChangeToMove"}, {"RpcOnChangeToMove"}, &Hunter::OnChangeToMove};
    Relay<> RelayChangeToIdle{this, {"CmdChangeToIdle"}, {"RpcOnChangeToIdle"}, &Hunter::OnChangeToIdle};
    Relay<> RelayAnimShoot{this, {"CmdAnimShoot"}, {"RpcAnimShoot"}, &Hunter::AnimShoot};
    Relay<Vec3> RelayAnimShootDir{this,
                                  {"CmdAnimShootDir"},
                                  {"RpcAnimShootDir"},
                                  &Hunter::AnimShootDir,
                                  [](const NetworkConnection&, Vec3 direction) { return IsFinite(direction); }};
    Relay<> RelayOverLoadBullet{this, {"CmdOverLoadBullet"}, {"RpcOverLoadBullet"}, &Hunter::OverLoadBullet};
    // Whoever saw its own bullet land tells the hit points that it left. Only a player of this match, and only down.
    Command<int> CmdSetHp{this, "CmdSetHp", From::AnyPlayer, &Hunter::ServerSetHp};

    Rpc<> RpcShowReloadInfor{this, "RpcShowReloadInfor", Skip::Server, &Hunter::ShowReloadOnInit};
    Rpc<> RpcOnEndGame{this, "RpcOnEndGame", Skip::Server, &Hunter::OnEndGame};
    Rpc<> RpcReloadBullet{this, "RpcReloadBullet", Skip::Server, &Hunter::ReloadBullet};
    Rpc<Vec3> RpcSetPosRevive{this, "RpcSetPosRevive", Skip::Server, [this](Vec3 at) { posRevive = at; }};
    Rpc<> RpcOnStartGame{this, "RpcOnStartGame", Skip::Server, &Hunter::OnStartGame};
    Rpc<> RpcOnRevive{this, "RpcOnRevive", Skip::Server, &Hunter::OnRevive};
    Rpc<> RpcOnDie{this, "RpcOnDie", Skip::Server, &Hunter::OnDie};
    Rpc<int> RpcOnCollectGem{this, "RpcOnCollectGem", Skip::Server, &Hunter::OnCollectGem};

    Synced<int> _amountGemCollect{this};
    Synced<int> _hp{this, &Hunter::OnHpChange};
    Synced<bool> isActiveShield{this};
    Synced<bool> isAlive{this};
    Synced<bool> isFinnishGame{this};
    Synced<bool> isInGrass{this};
    // Running and shooting are the controlling device's acts: its owner keeps its own copies, which the server's would
    // undo a round trip late, after the shot has ended and the next tap is due.
    Synced<bool> isMoving{this, KeptByOwner{}};
    Synced<bool> isPlayer{this};  // a person's character
    Synced<bool> isShooting{this, KeptByOwner{}};
    Synced<bool> isStartGame{this};
    Synced<float> playerSpeed{this, 5.f};
    Synced<Vec3> posRevive{this};  // where its game began

    int _maxBullet = 3;
    int _maxHp = 3;
    float _timeToReloadPerBullet = 0.25f;  // seconds
    float attackRange = 5;                 // of the auto-aim, and of a bot's shots

    Ref<Object> body;
    Ref<Object> playerIndir;  // the ring under the local player's own character
    Ref<Object> otherIndir;   // under everybody else's
    Template bullet;
    Ref<Object> posSpawnBulet;
    Template vfxCollectedGem;
    Ref<ParticleSystem> vfxGunAttack;
    Template vfxShieldRevive;
    Ref<Object> shield;  // seen while the shield is up
    Ref<Collider> capsuleCollider;

    int AmountGemCollect() const { return _amountGemCollect; }
    int AmountBullet() const { return _amountBullet; }
    Vec3 DirBullet() const { return dirBullet; }
    bool IsShowByOtherPlayer() const { return isShowByOtherPlayer; }
    int GrassCount() const { return grassCount; }
    Ref<PlayerInforUi> InfoBar() const { return playerInfo; }

    // From the HUD, once the session has begun.
    void SetInfor(PlayerInforUi& info, UIGemCollectControll& gems, BulletBarPlayerGemHunterControll& bullets,
                  HpBarPlayerGemHunterControll& hp);

    // On the server.
    virtual void StartGame();
    virtual void EndGame();
    void CollectGem();
    void Die();
    void Revive();

    // Where it is controlled.
    void Shoot();
    void ShootByDirection(Vec3 direction);
    bool CheckBullet();
    virtual void ChangeToMove();
    virtual void ChangeToIdle();
    // On whichever device judged its own bullet's hit.
    virtual void OnAttackByBullet();
    virtual void WhenOhterDie() {}

    // The nearest character in sight within `radius`, itself left out.
    virtual Ref<Hunter> GetTarGetPlayer(float radius) const;
    Ref<Object> GetNearEsTransform(const std::vector<Ref<Object>>& list) const;

    // Grass, on every device. Overlapping patches count each.
    virtual void SetPlayerInGrass();
    virtual void SetPlayerOutGrass();
    virtual void SetPlayerInGrassShowInCam() { isShowByOtherPlayer = true; }
    virtual void SetPlayerInGrassShowOutCam() { isShowByOtherPlayer = false; }

    void ShowBody() const;
    void HideBody() const;
    void ShowInfor() const;
    void HideInfor() const;
    // Hides the body and the bar over it, or shows them again while the hunter is alive.
    void SetHidden(bool hidden) const;

    void CalculateScore() override;
    // The bar over the hunter carries its name, so the plain label stays hidden.
    void GameSessionStart() override { HideNameTxt(); }
    void GameSessionEnd() override;

protected:
    void OnCreate() override;
    void OnStart() override;

    bool IsLocalOwn() const { return HasAuthority() && isPlayer; }
    virtual void AttackDone();
    virtual void OnAttackWhenNoBullet() {}
    virtual void OnDie();
    virtual void OnRevive();
    virtual void OnEndGame();
    void OnStartGame();
    void ShowReloadOnInit();
    void ShowOverLoadBullet();
    void ReloadBullet();
    void FaceTowards(Vec3 direction) const;
    // The way of an auto-aimed shot, which a bot may miss by a little.
    virtual Vec3 Aim(Vec3 way) const { return way; }

    Ref<GemHunterGameManager> gemHunterGameManager;
    NamedCalls calls{*this};
    Vec3 dirBullet{0, 0, 1};
    int _amountBullet = 3;
    int grassCount = 0;
    bool isShowByOtherPlayer = false;

    Ref<PlayerInforUi> playerInfo;
    Ref<UIGemCollectControll> uiGemControll;
    Ref<BulletBarPlayerGemHunterControll> bulletBarControll;
    Ref<HpBarPlayerGemHunterControll> hpBarControll;

private:
    bool OnChangeToMove();
    bool OnChangeToIdle();
    bool AnimShoot();
    bool AnimShootDir(Vec3 direction);
    void BeginShot(Vec3 direction);
    Vec3 GetTargetBullet() const;
    void SpawnBullet();
    void ShowReloadBullet();
    void OverLoadBullet() const;
    void ServerSetHp(int hp);
    void OnHpChange(int /*oldHp*/, int newHp) { ReloadHpBar(newHp); }
    void ReloadHpBar(int hp) const;
    void OnCollectGem(int count);
    void SpawnGemOnDie();
    void ShowBodyWhenRevive();
    bool MaySetHp(const NetworkConnection& sender) const;
};

}  // namespace game::modes::gem_hunter
