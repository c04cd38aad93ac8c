// The crown ranking, laid over the home scene: the global top list by crowns, the player's own row marked, and a card
// of the player's place pinned to the bottom while that row is out of sight.
#pragma once

#include "game/foundation/singleton.h"
#include "game/social/leader_board_db.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace game::social {

class LeaderBoardCardUI : public Component {
public:
    static Template Recipe();
    // For the pinned card, which is part of the screen's prefab.
    static LeaderBoardCardUI& Wire(Object& card, bool isBottomCard);

    void SetData(const LeaderBoardCardData& data);

    LeaderBoardCardData data;

private:
    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtCrownNumber;
    Ref<Image> imgAvatar;
    Ref<Box> imgBackground;
    Ref<Object> topGroups[3];
    Ref<Object> topOtherGroup;
    Ref<Object> myIndicator;
    bool isBottomCard = false;
};

class CrownLeaderBoardManager : public FastSingleton<CrownLeaderBoardManager> {
public:
    static Template Scene();

    Routine InitializieData();
    // `y` runs from 1 at the top of the list to 0 at its end.
    void OnValueChange(float y);
    void OnBackBtnClick();
    bool IsLoading() const { return loadingObj->IsActive(); }

    static constexpr float cardHeight = 150;
    static constexpr float paddingTop = 20;
    static constexpr float spacing = 14;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void ShowRows(std::vector<LeaderBoardCardData> rows);

    Ref<Object> window;
    Ref<Object> scrollViewParentTransform;
    Ref<LeaderBoardCardUI> myPlayerCard;
    Ref<ScrollView> scrollRect;
    Ref<Button> backBtn;
    Ref<Object> errorMessage;
    Ref<Object> loadingObj;

    std::string myPlayerId;
    int numItemPerPage = 5;
    int indexAtTop = 0;
    std::vector<LeaderBoardCardData> rows;
    std::vector<Ref<LeaderBoardCardUI>> listRankingCard;
    std::optional<float> lastProgress;
};

}  // namespace game::social
