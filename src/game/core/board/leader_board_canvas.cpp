/*
 * Switches between the two boards, which share one stage, and keeps the matching scenery and
 * camera view. WireBoards binds both panels to that stage when the template is instantiated. Each
 * Show method hides the other board first, then shows its own and hands it the rows.
 */
#include "game/core/board/leader_board_canvas.h"

#include "game/core/board/end_game_leader_board_panel.h"
#include "game/core/board/leader_board_transition.h"
#include "game/core/board/mid_game_leader_board_panel.h"
#include "platform/engine/visuals/camera.h"

namespace game::core {
namespace {

// On a screen of the design's height.
constexpr float kFieldOfView = 29;

void WireBoards(Object& root) {
    Object& stage = root.Find("Stage");
    auto& boards = root.Add<LeaderBoardCanvas>();
    boards.midGameLbParent = root.Find("Screen/MidGame");
    boards.endGameLbParent = root.Find("Screen/EndGame");
    boards.midGameBuffer = stage.Find("Podium");
    boards.endGameWinnerBuffer = stage.Find("Winner");
    boards.endGameLoserBuffer = stage.Find("Loser");
    boards.camera = stage.Find<Camera>("Camera");

    boards.midGameLbParent->Add<LeaderBoardTransition>();
    MidGameLeaderBoardPanel::Wire(*boards.midGameLbParent, stage);
    EndGameLeaderBoardPanel::Wire(*boards.endGameLbParent, stage);
}

}  // namespace

Template LeaderBoardCanvas::Recipe() {
    return {"board/boards", WireBoards};
}

void LeaderBoardCanvas::ShowMidGame(RankRows rows) const {
    endGameLbParent->Hide();
    // Showing the board creates the characters that MidGameSetData seats, so this must come before
    // it.
    midGameLbParent->Show();
    ShowBuffer(midGameBuffer);
    midGameLbParent->Require<MidGameLeaderBoardPanel>().MidGameSetData(std::move(rows));
}

void LeaderBoardCanvas::ShowEndGame(RankRows rows) {
    midGameLbParent->Hide();
    // Hiding the board above can cut its routine short before it clears this flag, and the server
    // waits for that.
    IsCalculatingLeaderBoard = false;
    endGameLbParent->Show();
    // The loser's scenery is the default; the panel changes it for a winner. Without rows it
    // stays, and no standings or rewards appear.
    ShowBuffer(endGameLoserBuffer);
    if (!rows.empty()) endGameLbParent->Require<EndGameLeaderBoardPanel>().EndGameSetData(std::move(rows));
}

void LeaderBoardCanvas::ShowBuffer(const Ref<Object>& buffer) const {
    for (const auto& each : {midGameBuffer, endGameWinnerBuffer, endGameLoserBuffer}) each->SetActive(each == buffer);
}

void LeaderBoardCanvas::DisableReplayButton() const {
    endGameLbParent->Require<EndGameLeaderBoardPanel>().DisableReplayButton();
}

void LeaderBoardCanvas::EnableReplayButton() const {
    endGameLbParent->Require<EndGameLeaderBoardPanel>().EnableReplayButton();
}

void LeaderBoardCanvas::OnLateUpdate() {
    // A taller window sees more of the stage, so that the pedestals stay behind their name plates.
    const float tallness = Canvas::ScreenSize().y / Screen::kDesignSize.y;
    // The tangent is scaled rather than the angle, because the visible height grows with the
    // tangent of half the angle. At the design's height the result is 29 degrees; at 1.25 times
    // that height it is about 35.8.
    camera->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(kFieldOfView / 2)) * tallness));
}

}  // namespace game::core
