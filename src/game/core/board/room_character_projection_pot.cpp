/*
 * Dresses, places and animates a single character. The pot chooses the skin and times the
 * particles, while the animation player on its model picks the clips. Wire has to run before the
 * other calls, since they use the references it sets without checking them, except for the canvas.
 */
#include "game/core/board/room_character_projection_pot.h"

#include "game/core/animation/play_animation_on_click_controller.h"
#include "game/core/animation/special_animations.h"
#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"
#include "game/core/costume/skin_tables.h"
#include "game/data/account/firebase_player.h"
#include "platform/engine/visuals/camera.h"
#include "platform/engine/visuals/particle_system.h"
#include "platform/ui/rect.h"

namespace game::core {

// The three winning poses return from the switch. Lose and Normal both fall to the default, and
// the check after it lets only Lose through without an exception.
void MidRankingAnimPlayer::CallRepeating(RankingAnimatorState pose) const {
    const auto& animations = Self().Require<PlayerAnimatorController>();
    switch (pose) {
        case RankingAnimatorState::WinPos1:
            animations.PlayVictoryRanking1Animation();
            return;
        case RankingAnimatorState::WinPos2:
            animations.PlayVictoryRanking2Animation();
            return;
        case RankingAnimatorState::WinPos3:
            animations.PlayVictoryRanking3Animation();
            return;
        default:
            animations.PlayEndLost();
    }
    if (pose != RankingAnimatorState::Lose) throw std::out_of_range("no place has that pose");
}

// Goes by the skin selected in the local player's account, not by the one this model wears, so it
// suits only the local player's character. A skin id that does not parse, or a skin without a
// special state, gets the first winner's pose.
void MidRankingAnimPlayer::PlaySpecialAnim() const {
    const std::optional<int> skin = ParseSkinId(FirebasePlayer::Instance().playerData->playerSelectedSkin);
    const std::string_view special = skin ? PlaySpecialAnim::StateOfSkin(*skin) : "";
    if (special.empty()) return CallRepeating(RankingAnimatorState::WinPos1);
    Self().Require<PlayerAnimatorController>().PlaySpecial(special);
}

void MidRankingAnimPlayer::PlayJumpUpAnimRanking() const {
    Self().Require<PlayerAnimatorController>().PlayJumpUpAnimRanking();
}

void MidRankingAnimPlayer::PlayJumpDownAnimRanking() const {
    Self().Require<PlayerAnimatorController>().PlayJumpDownAnimRanking();
}

RoomCharacterProjectionPot& RoomCharacterProjectionPot::Wire(Object& object) {
    Object& model = object.Find("Model");
    WireCharacterModel(model);
    auto& pot = object.Add<RoomCharacterProjectionPot>();
    pot.characterRenderer = model;
    pot.characterSelector = model.Require<CharacterSelector>();
    pot.animPlayer = model.Add<MidRankingAnimPlayer>();
    pot.up = object.Find<ParticleSystem>("Up");
    pot.down = object.Find<ParticleSystem>("Down");
    return pot;
}

void RoomCharacterProjectionPot::OnEnable() {
    // By then the canvas has been given its size.
    Invoke(0, [this] { AdjustPos(); });
}

void RoomCharacterProjectionPot::AdjustPos() const {
    if (!canvas) return;
    Vec3 position = Self().LocalPosition();
    // Computed from the authored x, not the current one, so repeated calls do not add up. On a
    // canvas half the design width, an authored x of 4 becomes 2; a wider canvas leaves it at 4.
    position.x = authoredX * std::min(1.f, SizeOf(*canvas).x / Screen::kDesignSize.x);
    Self().SetLocalPosition(position);
}

void RoomCharacterProjectionPot::TurnCharacter(const std::string& skinId) const {
    Log::Info("Turn skin: {}", skinId);
    // Clears the previous character's click animation before the new skin goes on; the model is
    // then shown again.
    TurnAllCharacterOff();
    characterRenderer->Show();
    characterSelector->ChooseItem(skinId);
}

void RoomCharacterProjectionPot::TurnAllCharacterOff() const {
    characterRenderer->Hide();
    // Looked up anew at each call, as the scene may add the controller after Wire has run.
    if (const auto onClick = GetAnimationOnClickController()) onClick->CleanupImmediately();
}

Ref<PlayAnimationOnClickController> RoomCharacterProjectionPot::GetAnimationOnClickController() const {
    return characterRenderer->GetComponent<PlayAnimationOnClickController>();
}

void RoomCharacterProjectionPot::PlayAnimFlyUp() {
    animPlayer->PlayJumpUpAnimRanking();
    // The burst waits a moment after the jump animation starts; PlayAnimFlyDown does likewise with
    // a longer delay.
    Invoke(0.085, [this] { up->Play(); });
}

void RoomCharacterProjectionPot::PlayAnimFlyDown() {
    animPlayer->PlayJumpDownAnimRanking();
    Invoke(0.25, [this] { down->Play(); });
}

}  // namespace game::core
