/*
 * Flies the boomerang through its three states. StartFly starts a routine that changes the state
 * by the clock, while the physics step reads the state and moves the object forward, not at all,
 * or back until it is within distanceToStop of the throw point. Arrive then ends the flight and
 * raises the player's completion event. Contacts during the flight become hits, reported through
 * the player controller.
 */
#include "game/modes/score/boomerang/bumerang_controller.h"

#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/target_monster.h"

namespace game::modes::boomerang {

void BumerangController::OnCreate() {
    originStartPosition = Self().LocalPosition();
    if (renderer) originBumerangRotation = renderer->LocalRotation();
}

void BumerangController::OnStart() {
    if (!playerController) playerController = GetComponentInParent<BumerangPlayerController>();
}

void BumerangController::OnDisable() {
    // The timer is stopped along with the flag, so that it cannot change the state of a later
    // flight.
    flight.Stop();
    isMoving = false;
}

void BumerangController::StartFly() {
    if (isMoving) return;
    currBumerangState = BumerangState::GOING;
    flight = StartRoutine(IEFly());
}

Routine BumerangController::IEFly() {
    // Back to the hand first: startPosition is read from here, and the way back is measured
    // against it.
    Self().SetLocalPosition(originStartPosition);
    startPosition = Self().Position();
    currBumerangState = BumerangState::GOING;
    isMoving = true;
    // With the defaults, 0.8 s at 20 units a second takes it about 16 units out, and after the
    // pause the way back takes a little under 0.8 s.
    co_await Seconds(timeMoveForward);
    currBumerangState = BumerangState::STOP;
    co_await Seconds(timeStop);
    currBumerangState = BumerangState::RETURN;
}

float BumerangController::DistanceBack() const {
    const float along = Self().Position().z - startPosition.z;
    // For a thrower at z = 8 and a boomerang at z = 5, along is -3 and the distance 3. A step past
    // the start gives a negative number, which still counts as arrived.
    return playerController && playerController->Position().z >= 0 ? -along : along;
}

void BumerangController::OnPhysicsStep() {
    if (!isMoving) return;
    const float step = moveSpeed * Time::Delta();
    const Vec3 forward = Self().Forward();
    switch (currBumerangState) {
        case BumerangState::GOING:
            Self().SetPosition(Self().Position() + forward * step);
            break;
        case BumerangState::STOP:
            break;
        case BumerangState::RETURN: {
            const float distance = DistanceBack();
            if (distance < distanceStartCatchBumerang && playerController) playerController->PlayCatchAnimation();
            if (distance < distanceToStop) return Arrive();
            Self().SetPosition(Self().Position() - forward * step);
            break;
        }
    }
    if (renderer)
        renderer->SetLocalRotation(renderer->LocalRotation() * AngleAxis(rotateSpeed * Time::Delta(), {0, 1, 0}));
}

void BumerangController::Arrive() {
    isMoving = false;
    Self().SetPosition(startPosition);
    if (renderer) renderer->SetLocalRotation(originBumerangRotation);
    if (playerController) playerController->OnCompleteThrow();
}

void BumerangController::SetSkin(int index) const {
    // Follows the links from model to model until one is null, so the links must not form a loop.
    for (const BumerangController* model = this; model; model = model->bumerangOnHandModel.Get()) {
        for (std::size_t i = 0; i < model->listSkin.size(); ++i) {
            model->listSkin[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

void BumerangController::OnTriggerEnter(Collider& other) {
    if (!isMoving || !playerController || !playerController->DecidesHitsHere()) return;
    Ref<BaseTargetPart> part = other.GetComponent<TargetPart>();
    if (!part) part = other.GetComponent<TargetMole>();
    if (!part) return;
    const Ref<TargetMonster> pillar = part->parentMonster;
    // A part brushed above the one at the hit height is not what the hit knocks, so it is left as it was.
    if (!pillar || !pillar->canGetHit || part->hasGetHit || !pillar->IsHitPart(*part)) return;
    // Marked before the report, so that another contact with the same part does not count twice.
    part->hasGetHit = true;
    // 1 on the way out, -1 while it hangs or comes back.
    playerController->ReportHit(*pillar, currBumerangState == BumerangState::GOING ? 1 : -1);
}

}  // namespace game::modes::boomerang
