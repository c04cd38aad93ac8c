// A bomb of kick the bomb. It flies to where the boss threw it, burns its fuse on the ground, and explodes; a kick
// sends it running straight, off the walls, until it meets somebody or its run ends.
//
// The server spawns it without an owner and burns its fuse. A person who kicks it asks for it first, and then runs it
// on their own phone, whose smoother carries it to everybody; a bot's kick runs it on the server.
#pragma once

#include "game/core/animation/base_animator_control.h"
#include "game/core/players/base_non_playable_character.h"
#include "game/core/players/smoother_controls.h"
#include "game/modes/bomb/kick_the_bomb/the_one.h"
#include "game/modes/shared/character/striker.h"
#include "platform/engine/curve.h"
#include "platform/engine/layers.h"
#include "platform/engine/visuals/material.h"
#include "platform/physics/contacts.h"

namespace game::modes::kick_the_bomb {

// FLYING and DAMAGED are part of the bomb's state on the wire, but nothing here enters them.
enum class BombState : std::int32_t { IDLE = 0, FLYING = 1, RUNNING = 2, DAMAGED = 3, EXPLOSION = 4 };
BOOST_DESCRIBE_ENUM(BombState, IDLE, FLYING, RUNNING, DAMAGED, EXPLOSION)

class BombAnimatorController : public BaseAnimatorControl {
public:
    void PlayRunAnimation() const {
        ClearAllBool();
        SetBool("IsRunning", true);
    }
    void ClearAllBool() const { SetBool("IsRunning", false); }
    void PlayIdleAnimation() const { ClearAllBool(); }
    void PlayExplosionAnimation() const {
        ClearAllBool();
        animator->SetTrigger("Explosion");
    }
};

// The blasts' voices. When all are busy, a blast is silent rather than cut another short.
class KickBombAudioPool : public Component {
public:
    static Ref<KickBombAudioPool> Instance() { return TheOne<KickBombAudioPool>(); }

    std::string bombAudio = "modes/kick_the_bomb/blast";

    void PlayBombSound();

protected:
    void OnCreate() override { TheOne<KickBombAudioPool>() = this; }

private:
    std::array<double, 4> busyUntil{};  // when each voice is free again
};

class BombController : public BaseNonPlayableCharacter, public ContactListener {
public:
    // Any participant's device may report that a bomb it runs has met somebody.
    Command<> CmdExplosion{this, "CmdExplosion", From::AnyPlayer, [this] {
                               if (SentByParticipant(Sender())) ServerExplosion();
                           }};
    // The server repeats it every frame once the fuse is out, until the bomb is gone.
    Rpc<> RpcExplosion{this, "RpcExplosion", Skip::Server, &BombController::Explosion};

    Synced<BombState> bombState{this, BombState::IDLE};
    Synced<float> currTimeExplosion{this};  // seconds of fuse left
    Synced<float> timeExplosion{this};      // the fuse's length
    Synced<Vec3> targetPos{this};           // where it lands

    float gizmoDrawOffsetFromPivot = 0.5f;  // the blast's centre above the pivot, at scale 1
    float explosionRadius = 0.75f;          // at scale 1
    float bombRunSpeed = 9;                 // units a second
    float timeRun = 3;                      // seconds; each kick sets it
    int minTimeExplosion = 4;               // seconds, the upper bound excluded
    int maxTimeExplosion = 7;
    bool isIgnoreExplosion = false;  // for testing: it never explodes
    float maxY = 4;                  // the height of the throw's arc
    Curve yPosAnimationCurve;        // the arc's profile over its progress from 0 to 1
    float timeMove = 1.2f;           // seconds of flight
    float rayDistance = 0.6f;        // how far ahead it looks for a wall, at scale 1
    LayerMask wallLayerMask = kAllLayers;
    float _baseAttackRadius = 2.25f;  // the danger radius at the template's scale
    float _baseScale = 3;
    float _timeDanger = 1.5f;  // seconds of fuse left below which bots keep away
    float timeSpeed = 1;       // how fast the fuse burns

    Ref<Object> explosionEff;
    Ref<Object> dangerLook;  // the glow of a fuse near its end
    Ref<Object> renderer;
    Ref<Object> attackRangeRenderer;  // the ground marker, whose "_Percent" shows the fuse burnt
    Ref<Object> rayOrigin;
    Ref<BombAnimatorController> bombAnimatorController;
    Ref<InGameSmoothSyncTurning> _inGameSmoothSyncTurning;

    bool IsGrounded = false;
    bool isExplored = false;
    bool isMovingByServer = false;  // a bot's kick runs it on the server

    bool IsDanger() const { return _isDanger; }
    bool IsMoving() const { return bombState == BombState::RUNNING; }
    float AttackRadius() const { return _baseAttackRadius * (Self().LocalScale().x / _baseScale); }
    float BlastRadius() const { return explosionRadius * Self().LocalScale().x; }
    float FuseBurnt() const { return timeExplosion > 0 ? 1 - currTimeExplosion / timeExplosion : 0; }

    // A kick along `direction` on the ground. A person's phone waits for the bomb to be handed over.
    void GetKick(Vec3 direction);
    void RunAfterKick(Vec3 direction);
    void ChangeToIdle();
    void ChangeState(BombState state);
    void Explosion();
    void TouchGround();
    void SetDoubleSpeed(bool isDouble) {
        if (isDouble) timeSpeed = 2;
    }
    // The server's word that it goes off.
    void ServerExplosion();

    void CastExplosionAttack();
    void ShowExplosionEff();

protected:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;

private:
    static constexpr float LIMIT_TIME_OUT = 1;  // seconds for which a kicking phone waits to be handed the bomb

    void OnUpdate() override;
    void BurnFuse();
    void Run();
    void TurnAlong(Vec3 way);
    void Bounce(Vec3 point, Vec3 normal);
    Routine IEFlight();
    Routine IEKick(Vec3 direction);
    void OnCollisionEnter(const Collision& collision) override;

    bool _isDanger = false;
    float currTimeInState = 0;
};

}  // namespace game::modes::kick_the_bomb
