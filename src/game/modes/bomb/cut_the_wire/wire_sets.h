// The bomb's wires, which are shown twice: on its stand, and in the close-up with the sloth.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::cut_the_wire {

inline constexpr int kWireCount = 9;

// On an object made from the prefab "wire".
class BombWireController : public Component {
public:
    bool isCut = false;
    bool isRed = false;

    void SetRedColor(bool red);
    void CutWire();

private:
    void ShowState() const;
};

class BaseBombController : public Component {
public:
    std::vector<Ref<BombWireController>> listBombWire;

    void SetUpRedWire(const std::vector<int>& indices);

protected:
    std::vector<int> redWireIndexs;
};

class SlothStandBombController : public BaseBombController {
public:
    void DisableWire(int index) const { listBombWire.at(index)->CutWire(); }
};

// The close-up. It plays one sequence at a time, so a real cut cancels what is left of a fake one.
class CutBombController : public BaseBombController {
public:
    Ref<Animator> walkAnimator;        // up and down the wires
    Ref<Animator> animatorController;  // the pliers
    Ref<SlothStandBombController> stand;

    // The sloth stops at a red wire and only pretends.
    RoutineHandle FakeCutBomb(bool isStrongShake, std::function<void()> onDone);
    RoutineHandle CutWire(int index, std::function<void()> onDone);
    // On both sets, with no animation.
    void MarkCut(int index) const;
    void SetAnimatorMovement(int movement) const { walkAnimator->SetFloat("FloatParameter", movement); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RoutineHandle Begin(Routine next, std::function<void()> onDone);
    Routine IEWalkTo(int index);
    Routine IEFakeCutBomb(bool isStrongShake);
    Routine IECutWire(int cutIndex);
    void Stop(int wire);

    RoutineHandle sequence;
    std::optional<int> headingFor;
    std::optional<int> wireToCut;
    int _currentWire = -1;
    bool _cutEventCalled = false;
};

}  // namespace game::modes::cut_the_wire
