// A leaderboard row as a card that can count its points up, fly to a new place and step down a place. A column of
// them starts at its parent's top, each a card's height and a gap below the one before.
#pragma once

#include "game/core/board/standings.h"
#include "platform/engine/curve.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::core {

class PlayerRankUI : public Component {
public:
    // For an object made from the prefab "board/rank_card".
    static Template Recipe();

    PlayerId playerId = 0;
    int rank = 0;  // from 1
    Ref<Text> txtRank;
    Ref<Text> txtPlayerName;
    Ref<Text> txtScore;
    Ref<Box> badge;               // a medal behind the place, for the first three
    Ref<Object> playerIndicator;  // marks this device's player's row

    // Tones: of the medal by place, and of the card by place, for this device's player and for the others.
    std::string badge1St = "yellow", badge2Nd = "white", badge3Rd = "orange";
    std::string playerGoldBg = "yellow", playerSilverBg = "blue", playerBronzeBg = "orange";
    std::string userGoldBg = "purple", userSilverBg = "purple", userBronzeBg = "purple";
    std::string loserBg = "night";

    Ease easeType = Ease::OutBack;
    float animationTime = 0.5f;  // seconds of a move
    Vec3 cardHeight{0};          // one place down, set when it is made

    // Moves it down `index` places from where it stands, and shows the row; "old + new" when `isIncludeOldScore`.
    void SetData(const PlayerRankData& row, int index, bool isIncludeOldScore);
    // Moves the latest game's points into the total one at a time, then shows the total alone.
    Routine IEScoreCardAddScoreEffect(PlayerRankData row);
    // Swells, then glides to place `newRank` of the column that `reference` tops, shrinking back as it goes.
    Routine IEScoreCardFlySwitchPlace(Ref<Object> reference, int newRank);
    // Glides to the place below its rank.
    void MoveDownOnePlace();

protected:
    void OnCreate() override;

private:
    void Dress(const PlayerRankData& row);
    Routine IEGlide(Vec3 to, Ease ease, bool shrink);

    Ref<Box> _imageBackground;
};

}  // namespace game::core
