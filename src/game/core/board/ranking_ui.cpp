/*
 * Binds a board's rows to their widgets, then fills or blanks them; the list keeps its rows in
 * child order, so an index is a position from the top.
 */
#include "game/core/board/ranking_ui.h"

namespace game::core {

void RankingUIController::Wire(Object& row) {
    auto& ui = row.Add<RankingUIController>();
    ui.nameText = row.Find<Text>("Name");
    ui.pointText = row.Find<Text>("Score");
    ui.youIndicator = row.Find("IsMe");
}

void RankingUIController::SetUI(const std::string& name, const std::string& point, bool isOwner) const {
    if (nameText) {
        nameText->text = name;
        // Undoes the Hide of DeactivateUI, so a blanked row can be filled again.
        nameText->Show();
    }
    if (pointText) {
        pointText->text = point;
        pointText->Show();
    }
    if (youIndicator) youIndicator->SetActive(isOwner);
}

void RankingUIController::DeactivateUI() const {
    if (nameText) nameText->Hide();
    if (pointText) pointText->Hide();
    if (youIndicator) youIndicator->Hide();
}

void MidRankingListUIController::Wire(Object& list) {
    auto& ui = list.Add<MidRankingListUIController>();
    for (Object& row : list.Children()) {
        // Has to come first: it adds the component that Require looks up next.
        RankingUIController::Wire(row);
        ui.rankingUIList.emplace_back(row.Require<RankingUIController>());
    }
}

}  // namespace game::core
