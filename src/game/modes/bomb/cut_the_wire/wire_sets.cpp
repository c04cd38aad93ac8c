/*
 * Shows the wires and plays the sloth's cuts. A sequence sets headingFor, starts the walk and
 * waits until the animator's "Stop" events report that wire; a real cut then waits for "CutEvent"
 * before it marks the wire on both sets. Animator events and routines meet only in the fields
 * _currentWire, headingFor and _cutEventCalled. SetUpRedWire has to run before a fake cut, which
 * picks among the red wires.
 */
#include "game/modes/bomb/cut_the_wire/wire_sets.h"

#include "game/core/audio/sound_manager.h"
#include "platform/net/net.h"

namespace game::modes::cut_the_wire {
namespace {

// onDone runs only after the whole sequence has ended. It must hold a callable, as calling an
// empty std::function throws.
Routine Then(Routine sequence, std::function<void()> onDone) {
    co_await sequence;
    onDone();
}

}  // namespace

void BombWireController::SetRedColor(bool red) {
    isRed = red;
    ShowState();
}

void BombWireController::CutWire() {
    isCut = true;
    ShowState();
}

// Exactly one of the four children is shown for each pair of isRed and isCut.
void BombWireController::ShowState() const {
    Self().Find("WireRed").SetActive(isRed && !isCut);
    Self().Find("CuttedWireRed").SetActive(isRed && isCut);
    Self().Find("WireGreen").SetActive(!isRed && !isCut);
    Self().Find("CuttedWireGreen").SetActive(!isRed && isCut);
}

// A wire that is not in indices turns green, so each call replaces the earlier choice. Duplicates
// do no harm, and an index outside the list colours nothing.
void BaseBombController::SetUpRedWire(const std::vector<int>& indices) {
    Log::Info("set red wire on {}", Self().name);
    redWireIndexs = indices;
    for (int wire = 0; wire < std::ssize(listBombWire); ++wire) {
        listBombWire[wire]->SetRedColor(std::ranges::count(indices, wire) > 0);
    }
}

void CutBombController::OnCreate() {
    walkAnimator->OnEvent("Stop").Subscribe(this, &CutBombController::Stop);
    animatorController->OnEvent("CutEvent").Subscribe(this, [this] { _cutEventCalled = true; });
}

void CutBombController::OnEnable() {
    // No wire has index -1, so the next walk has to wait for a "Stop" event.
    _currentWire = -1;
    headingFor.reset();
    SetAnimatorMovement(1);
}

// A device that lagged behind did not see the cut, but it must have it.
void CutBombController::OnDisable() {
    // wireToCut is still set after a cut that did play. Marking that wire again changes nothing,
    // as its isCut is already true.
    if (wireToCut) MarkCut(*std::exchange(wireToCut, std::nullopt));
}

void CutBombController::MarkCut(int index) const {
    listBombWire.at(index)->CutWire();
    stand->DisableWire(index);
}

RoutineHandle CutBombController::FakeCutBomb(bool isStrongShake, std::function<void()> onDone) {
    return Begin(IEFakeCutBomb(isStrongShake), std::move(onDone));
}

RoutineHandle CutBombController::CutWire(int index, std::function<void()> onDone) {
    // Noted before the walk begins, so OnDisable can still mark the wire if the sequence is broken
    // off.
    wireToCut = index;
    return Begin(IECutWire(index), std::move(onDone));
}

RoutineHandle CutBombController::Begin(Routine next, std::function<void()> onDone) {
    sequence.Stop();
    return sequence = StartRoutine(Then(std::move(next), std::move(onDone)));
}

// A long frame passes several wires, so the one that is wanted is held on to.
void CutBombController::Stop(int wire) {
    // With headingFor at 4, stops 3, 4 and 5 in one frame leave _currentWire at 4, because the
    // third no longer passes this test. With no target, each stop is recorded and the walk goes
    // on.
    if (_currentWire != headingFor) _currentWire = wire;
    if (_currentWire == headingFor) SetAnimatorMovement(0);
}

Routine CutBombController::IEWalkTo(int index) {
    headingFor = index;
    // If the sloth already stands at the wire, no further "Stop" is needed and the wait below ends
    // at once.
    SetAnimatorMovement(_currentWire == index ? 0 : 1);
    co_await Until([this, index] { return _currentWire == index; });
    headingFor.reset();
}

Routine CutBombController::IEFakeCutBomb(bool isStrongShake) {
    co_await IEWalkTo(Random::Pick(redWireIndexs));
    animatorController->SetTrigger(isStrongShake ? "Cut_Run" : "Runray");
    SoundManager::Instance().PlaySfx("modes/cut_the_wire/tremble");
    co_await Seconds(1);
}

Routine CutBombController::IECutWire(int cutIndex) {
    co_await IEWalkTo(cutIndex);
    Log::Info("Cut wire {}", cutIndex);
    // Cleared just before the trigger, so an event from an earlier cut cannot end the wait below.
    _cutEventCalled = false;
    animatorController->SetTrigger("Cut");
    co_await Until([this] { return _cutEventCalled; });

    SoundManager::Instance().PlaySfx("modes/cut_the_wire/cut_bomb");
    MarkCut(cutIndex);
    animatorController->Play(listBombWire[cutIndex]->isRed ? "Oops" : "Phew");
    // The pause leaves time for the reaction; without an active client onDone follows at once.
    if (NetworkClient::Active()) co_await Seconds(1.2);
}

}  // namespace game::modes::cut_the_wire
