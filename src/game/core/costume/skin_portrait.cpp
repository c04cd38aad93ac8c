#include "game/core/costume/skin_portrait.h"

#include "game/core/animation/player_animator_controller.h"
#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"
#include "platform/engine/visuals/sway.h"
#include "platform/ui/graphics.h"

namespace game::core {
namespace {

// Leaves the model standing in its portrait pose, at no cost to the frame.
void Freeze(Object& model) {
    auto& animator = model.Require<Animator>();
    animator.Play("Portrait");
    animator.Advance(0);
    for (const auto& each : model.GetComponentsInChildren<Animator>()) each->SetEnabled(false);
    for (const auto& sway : model.GetComponentsInChildren<Sway>()) sway->SetEnabled(false);
}

}  // namespace

void SkinPortrait::ShowSkin(std::string newSkinId) {
    if (newSkinId == skinId) return;
    skinId = std::move(newSkinId);
    if (!IsRunning()) return;
    OnDisable();
    OnEnable();
}

void SkinPortrait::OnEnable() {
    if (skinId.empty() || !Runtime::Current().Options().drawn) return;
    // The booth stands apart from the screen, whose animations would move and scale it.
    booth = Instantiate({"characters/portrait", [](Object& root) { WireCharacterModel(root.Find("Model")); }});
    booth->KeepAcrossScenes();
    booth->Find<CharacterSelector>("Model").ChooseItem(skinId);
    Freeze(booth->Find("Model"));

    const Ref<SceneView> view = GetComponent<SceneView>();
    (view ? *view : Self().Add<SceneView>()).camera = booth->Find<Camera>("Camera");
}

void SkinPortrait::OnDisable() {
    if (booth) booth->Destroy();
}

}  // namespace game::core
