/*
 * Keeps count of which hunters stand in which patches, and adjusts what the local screen shows.
 * Trigger contacts fill each hunter's list of patches; every entry and exit is passed on to the
 * hunter, and for one's own hunter to the patch's blades as well. A separate zone around a hunter
 * reveals others who hide within it.
 */
#include "game/modes/score/gem_hunter/grass.h"

#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"

namespace game::modes::gem_hunter {

void GrassController::OnCreate() {
    if (!mesh) mesh = Material::Of(Self().FindBelow("Blades") ? *Self().FindBelow("Blades") : Self());
}

void GrassController::SetHide() {
    if (++counHide > 0) mesh->SetFloat(Alpha, kSeeThrough);
}

void GrassController::SetUnHide() {
    if (--counHide <= 0) mesh->SetFloat(Alpha, 1);
}

void CharacterGemHunterCheckGrass::OnCreate() {
    if (!player) player = GetComponent<BasePlayerGemHunterController>();
}

bool CharacterGemHunterCheckGrass::IsOwnHunter() const {
    // The answer must be the same on entering and on leaving a patch, or counHide goes out of step
    // and the blades keep the wrong alpha.
    return player->HasAuthority() && player->isPlayer;
}

void CharacterGemHunterCheckGrass::OnTriggerEnter(Collider& other) {
    const auto patch = other.Self().GetComponent<GrassController>();
    // A patch already listed is ignored, so each entry is matched by exactly one Leave.
    if (!other.HasTag("Grass") || !patch || std::ranges::find(patches, patch) != patches.end()) return;
    patches.push_back(patch);
    if (IsOwnHunter()) patch->SetHide();
    player->SetPlayerInGrass();
}

void CharacterGemHunterCheckGrass::OnTriggerExit(Collider& other) {
    const auto patch = other.Self().GetComponent<GrassController>();
    // After LeaveAllGrass the patch is no longer listed, so an exit that still arrives changes
    // nothing.
    if (patch && std::ranges::find(patches, patch) != patches.end()) Leave(*patch);
}

void CharacterGemHunterCheckGrass::Leave(GrassController& patch) {
    // The parameter refers to the patch itself and not to the list's entry, so it can still be
    // used after the erase.
    std::erase(patches, Ref<GrassController>(&patch));
    if (IsOwnHunter()) patch.SetUnHide();
    player->SetPlayerOutGrass();
}

void CharacterGemHunterCheckGrass::LeaveAllGrass() {
    // Patches that no longer exist go first, since Leave needs a live one. Each Leave then
    // shortens the list, which ends the loop.
    std::erase_if(patches, [](const auto& patch) { return !patch; });
    while (!patches.empty()) Leave(*patches.back());
}

Ref<BasePlayerGemHunterController> ShowOtherPlayerOnGrass::Other(const Collider& other) const {
    auto hunter = other.Self().GetComponent<BasePlayerGemHunterController>();
    return hunter == player ? nullptr : hunter;
}

void ShowOtherPlayerOnGrass::OnTriggerStay(Collider& other) {
    const auto hunter = Other(other);
    if (!hunter) return;
    target = hunter;
    // Done on every stay rather than on entry, because a hunter may step into the grass when
    // already inside the zone.
    if (hunter->isInGrass) hunter->SetPlayerInGrassShowInCam();
}

void ShowOtherPlayerOnGrass::OnTriggerExit(Collider& other) {
    const auto hunter = Other(other);
    if (hunter && hunter->IsShowByOtherPlayer()) hunter->SetPlayerInGrassShowOutCam();
}

}  // namespace game::modes::gem_hunter
