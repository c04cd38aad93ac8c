// The boomerang game's targets: a pillar of stacked parts that walks along a lane and sways. The two bottom parts are
// its legs; from the third up each hit knocks off the lowest part left and the rest close up over it, so the part to
// hit is always at the same height. The rabbit on top and a bomb among the balls end the pillar.
//
// Every device builds the parts from the synchronised fields and applies every hit that reaches it, so all run the
// same steps. The server alone removes a pillar.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/curve.h"
#include "platform/net/net.h"
#include "platform/physics/collider.h"

namespace game::modes::boomerang {

class BumerangPlayerController;
class TargetMonster;

enum class TargetPartType { RABIT, MOLE, BOMB, BALL };

// What a boomerang can knock: a pillar, or one of its parts. `player` is absent for a knock that nobody threw.
// `hitDirectionFactor` is 1 on the boomerang's way out and -1 on its way back.
class IHittable {
public:
    virtual void GetHit(const Ref<BumerangPlayerController>& player, int hitDirectionFactor) = 0;

protected:
    ~IHittable() = default;
};

// Sways its object from side to side and turns it a little, each part a phase behind the one below.
class Swing : public Component {
public:
    float amplitude = 0;          // units
    float rotationAmplitude = 0;  // degrees
    float speed = 0;              // radians a second
    float rotationSpeed = 0;
    float startAlpha = 0;  // degrees

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float originX = 0;
    Quat originYRotation{1, 0, 0, 0};
};

// One part of a pillar: a ball, a bomb or the rabbit. A knocked part flies off along its offset and falls below the
// ground; with its pillar it flies off any way.
class BaseTargetPart : public Component, public IHittable {
public:
    Vec3 offsetVector{0};  // where a knocked part flies, from where it was
    float moveUpTime = 0;  // seconds of the flight up
    float fallTime = 0;    // and of the fall
    Ease moveUpEaseType = Ease::OutQuad;
    Ease moveDownEaseType = Ease::InQuad;
    float jumpTime = 0;          // seconds of a drop into the gap below
    Curve secondAnimationCurve;  // the drop, from 0 to -1 of its distance
    float yOffsetOfBottomBallWhenDie = 0;
    bool isTest = false;  // key F plays its fall, with the debug flag
    TargetPartType targetPartType = TargetPartType::BALL;
    Template explosion;  // a bomb's
    Ref<Collider> partCollider;

    Ref<TargetMonster> parentMonster;
    bool hasGetHit = false;  // a boomerang has touched it, on the device that judged that

    void GetHit(const Ref<BumerangPlayerController>& player, int hitDirectionFactor) override;
    // Moves it down by `distance` over `jumpTime`, from wherever it is now.
    void JumpUp(float distance);
    void Death(int index) { StartRoutine(IEDeath(index)); }
    // Its fall back alone, for looking at it.
    void PlayFall() { PlayKnocked(1); }

protected:
    void OnStart() override;
    // The part's own show of being knocked, for a hit on the way out (1) or back (-1), and with its pillar.
    virtual void PlayKnocked(int hitDirectionFactor) = 0;
    virtual void PlayDeath() = 0;
    // Where it first flies when its pillar goes, as the part at `index`.
    virtual Vec3 DeathGoal(int index) const = 0;
    // The first part to land removes the pillar for all.
    virtual bool RemovesPillar() const { return false; }

private:
    Routine IEMoveByForce(int hitDirectionFactor);
    Routine IEDeath(int index);
    Routine IEJumpUp(float distance);
    Routine FlyAndFall(Vec3 goal);
    void StopSwaying();

    RoutineHandle drop;
};

// A ball or a bomb. A rabbit made as one plays its own "FallBack".
class TargetPart : public BaseTargetPart {
public:
    Ref<Animator> animator;  // absent for a plain ball

protected:
    void PlayKnocked(int hitDirectionFactor) override;
    void PlayDeath() override { PlayKnocked(1); }
    Vec3 DeathGoal(int index) const override;
    bool RemovesPillar() const override { return true; }
};

// A part with an animated model of its own: the rabbit.
class TargetMole : public BaseTargetPart {
public:
    Ref<Animator> animatorController;

protected:
    void PlayKnocked(int hitDirectionFactor) override;
    void PlayDeath() override;
    Vec3 DeathGoal(int index) const override;
};

class TargetMonster : public NetworkBehaviour, public IHittable {
public:
    static constexpr int BALL_SCORE = 1;
    static constexpr int RABBIT_SCORE = 3;
    static constexpr int BOMB_SCORE = -1;
    static constexpr int MIN_NUM_PART = 3;
    static constexpr int MAX_NUM_PART = 7;

    Synced<bool> isMoving{this};
    Synced<bool> isMoveRight{this};  // towards +x, else towards -x
    Synced<float> moveSpeed{this};   // units a second
    Synced<int> bombIndex{this, -1};
    Synced<int> numPart{this, MIN_NUM_PART};  // the rabbit included

    Template ballTemplate;
    Template bombTemplate;
    Template rabbitTemplate;
    Ref<Collider> boxCollider;
    float MAX_JUMP_TIME = 0.6f;   // seconds that the top part takes to drop
    float jumpTimeOffset = 0.1f;  // each part below drops that much sooner
    float minMoveSpeed = 0;
    float maxMoveSpeed = 0;
    float percentHasBomb = 0;
    float minXPosition = 0;  // walking past either ends it
    float maxXPosition = 0;
    float DISTANCE_BETWEEN_TWO_PART = 1;
    float swingPartStartAlpha = 30;  // degrees
    float canGetHitCooldown = 0.8f;  // seconds after a hit in which no other counts

    int LineIndex = 0;           // on the server
    Event<int> OnPillarDestroy;  // with its lane, wherever it goes

    std::vector<Ref<BaseTargetPart>> listBodyPart;  // from the bottom up
    int hitPartIndex = 2;
    int RABBIT_INDEX = 5;
    bool isPrepareDestroy = false;
    bool isDeath = false;
    bool canGetHit = true;
    Vec3 partHitPosition{0};  // local: the height at which parts are hit

    // -1 for none. A bomb at index 1 stands among the legs, out of reach.
    int GetRandomBombIndex(int parts) const;
    // The part that a hit would knock now, which is the only one a boomerang may take for it.
    bool IsHitPart(const BaseTargetPart& part) const;
    void GetHit(const Ref<BumerangPlayerController>& player, int hitDirectionFactor) override;
    void SetCanGetHit() { canGetHit = true; }
    // Once its parts have flown or it has walked off. Only the server removes it, for all.
    void Remove();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void BuildParts();
    void Death(int index);
    void CloseUpAbove(int index);

    bool isRemoved = false;
};

}  // namespace game::modes::boomerang
