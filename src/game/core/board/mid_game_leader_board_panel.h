// The show between two games: the points count up, and the characters fly to their new places. A headless server runs
// it too, for its waits set the pace of a series.
#pragma once

#include "game/core/board/room_projector_group.h"
#include "game/core/board/standings.h"
#include "platform/ui/text.h"

namespace game::core {

class MidGameLeaderBoardPanel : public Component {
public:
    // Seconds of the countdown to the next game.
    static constexpr int ShowScoreBoardOffset = 3;

    // For an object made from the prefab "board/mid_game".
    static void Wire(Object& object, Object& stage);

    // One of each for every slot, the first place first.
    std::vector<Ref<Object>> listPlate;
    std::vector<Ref<Text>> listName;
    std::vector<Ref<Text>> listScore;
    std::vector<Ref<Text>> listBonusScore;
    std::vector<Ref<Object>> listIsMe;
    Ref<Text> countDownText;
    Ref<Text> roundText;

    Template characterGroupPrefab;
    Ref<Object> stage;  // where the characters go
    Ref<ParticleSystem> confetti;
    Ref<RoomProjectorGroup> charGroup;

    void MidGameSetData(RankRows rows);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEShowMidGameRanking();
    Routine IEShowStandings();
    Routine IECountUpAll();
    Routine IECountUp(int current, int bonus, int index);
    Routine IEFlyTo(RankRows ranked);
    Routine IECountDown() const;

    void Seat(const RankRows& rows) const;
    void ShowRow(int slot, const PlayerRankData& row) const;
    void HideRow(int slot) const;
    void Land(int from, const PlayerRankData& row) const;
    void LogSingleGameEvent() const;
    void LogRoundEnd() const;

    RankRows _listPlayerRankData;
    int myPlace = -1;  // from 0
};

}  // namespace game::core
