// One character on show: in the waiting room, on the leaderboard or on the end board.
#pragma once

#include "game/prelude.h"

namespace platform::engine {
class ParticleSystem;
}

namespace game::core {

class CharacterSelector;
class PlayAnimationOnClickController;

enum class RankingAnimatorState { WinPos1, WinPos2, WinPos3, Lose, Normal };

// On a character's model: plays the boards' poses and jumps.
class MidRankingAnimPlayer : public Component {
public:
    // Normal is no place's pose: it plays the loser's, and throws.
    void CallRepeating(RankingAnimatorState pose) const;
    // That of the local player's skin, or else the winner's pose.
    void PlaySpecialAnim() const;
    void PlayJumpUpAnimRanking() const;
    void PlayJumpDownAnimRanking() const;
};

class RoomCharacterProjectionPot : public Component {
public:
    // For an object made from the prefab "board/pot", which has a hidden character and nothing to stand on.
    static RoomCharacterProjectionPot& Wire(Object& object);

    Ref<Object> canvas;             // that it is laid out in; may be absent
    Ref<Object> characterRenderer;  // the model
    Ref<CharacterSelector> characterSelector;
    Ref<MidRankingAnimPlayer> animPlayer;
    Ref<ParticleSystem> up;
    Ref<ParticleSystem> down;

    void TurnCharacter(const std::string& skinId) const;
    void TurnAllCharacterOff() const;
    // Absent unless the scene has added one to the model.
    Ref<PlayAnimationOnClickController> GetAnimationOnClickController() const;

    void PlayAnimWithRank(RankingAnimatorState pose) const { animPlayer->CallRepeating(pose); }
    void PlayAnimTop1Endranking() const { animPlayer->PlaySpecialAnim(); }
    void PlayAnimFlyUp();
    void PlayAnimFlyDown();

    // Moves it in from its authored place as far as its canvas is narrower than it was drawn for.
    void AdjustPos() const;

protected:
    void OnCreate() override { authoredX = Self().LocalPosition().x; }
    void OnEnable() override;

private:
    float authoredX = 0;
};

}  // namespace game::core
