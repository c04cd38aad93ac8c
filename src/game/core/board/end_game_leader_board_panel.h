// The board at a series' end: the final standings, the player's rewards, and the ways home and into another series.
#pragma once

#include "game/core/audio/music.h"
#include "game/core/board/room_character_projection_pot.h"
#include "game/core/board/standings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::core {

class EndGameLeaderBoardPanel : public Component {
public:
    // For an object made from the prefab "board/end_game".
    static void Wire(Object& object, Object& stage);

    // One of each for every place, the first first.
    std::vector<Ref<Object>> listRow;
    std::vector<Ref<Text>> listTextName;
    std::vector<Ref<Text>> listTextScore;
    std::vector<Ref<Object>> listIsMe;
    Ref<Object> contentWin;
    Ref<Object> contentLose;
    Ref<Text> txtCoinReward;
    Ref<Text> txtCrownReward;
    Ref<Button> homeButton;
    Ref<Button> replayButton;
    Ref<EndGameAudioSourceController> endGameAudioSourceController;

    Template characterPrefabs;
    Ref<Object> stage;  // where the character goes
    Ref<RoomCharacterProjectionPot> character;

    // Shows the standings and pays this device's player, so call it once.
    void EndGameSetData(RankRows rows);

    void DisableReplayButton() const { replayButton->interactable = false; }
    void EnableReplayButton() const { replayButton->interactable = true; }
    void HomeButtonClick() const;
    void OnButtonReplayClick() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowStandings(const RankRows& ranked) const;
    void ShowOutcome(bool hasWon);
    void AddRewad(int place) const;
    void AddCrowns(int place) const;
};

}  // namespace game::core
