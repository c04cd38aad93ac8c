/*
 * Creates one row per participant when the session starts, then rewrites and reorders the rows
 * whenever a mode asks for an update. The list and the sibling order on screen are kept the same,
 * from the highest score down. Rows read their scores straight from the characters, so rows whose
 * character is gone are removed before anything else touches them.
 */
#include "game/core/hud/score_board.h"

#include "game/core/match/base_room_controller.h"
#include "platform/ui/rect.h"

namespace game::core {

Template PlayerScoreItem::Recipe() {
    return {"match/score_row", [](Object& row) {
                auto& item = row.Add<PlayerScoreItem>();
                item.playerNameText = row.Find<Text>("Name");
                item.playerScore = row.Find<Text>("Score");
            }};
}

// The player is stored before the refresh, which reads both name and score through it.
void PlayerScoreItem::SetData(BasePlayerController& player) {
    basePlayerController = player;
    if (player.IsLocalPlayer()) playerNameText->color = playerScore->color = isLocalPlayerColor;
    Refresh();
}

void PlayerScoreItem::Refresh() const {
    playerNameText->text = basePlayerController->playerName;
    playerScore->text = std::to_string(Score());
}

void ScoreBoard::RegisterWithGameController(BaseGameController& game) {
    SessionObserver::RegisterWithGameController(game);
    game.RegisterPlayerConnectionStateListener(this);
}

void ScoreBoard::GameSessionStart() {
    for (const auto& player : GlobalGameManager::RoomController()->Participants()) AddPlayerScoreItem(*player);
    ClientUpdateScoreBoard();
}

void ScoreBoard::AddPlayerScoreItem(BasePlayerController& player) {
    Log::Info("Add score item{}", listScoreItem.size());
    auto& item = Instantiate(playerScoreItemPrefab, {.parent = Self()}).Require<PlayerScoreItem>();
    item.SetData(player);
    listScoreItem.emplace_back(item);
}

void ScoreBoard::ClientUpdateScoreBoard() {
    // With no leaver named, this removes just the rows whose character is gone. Refreshing and
    // sorting would otherwise read through an empty reference.
    RemoveItemOf(std::nullopt);
    for (const auto& item : listScoreItem) item->Refresh();
    SortScore();
}

// Four rows add 200 to the present height. The room is added anew on each call.
void ScoreBoard::AdjustScoreBoardHeight() const {
    constexpr float kRowRoom = 50;
    Self().Require<Rect>().size.y += kRowRoom * static_cast<float>(listScoreItem.size());
}

void ScoreBoard::SortScore() {
    // After each inner pass the upper place holds the highest score left, so its sibling index is
    // final. Scores 3, 5, 4 become 5, 3, 4 and then 5, 4, 3.
    for (auto upper = listScoreItem.begin(); upper != listScoreItem.end(); ++upper) {
        for (auto lower = std::next(upper); lower != listScoreItem.end(); ++lower) {
            if ((*upper)->Score() < (*lower)->Score()) std::swap(*upper, *lower);
        }
        (*upper)->Self().SetSiblingIndex(static_cast<int>(upper - listScoreItem.begin()));
    }
}

void ScoreBoard::OnPlayerDisconnected(PlayerId playerId, const std::string&) {
    RemoveItemOf(playerId);
}

void ScoreBoard::RemoveItemOf(std::optional<PlayerId> leaver) {
    std::erase_if(listScoreItem, [&](const Ref<PlayerScoreItem>& item) {
        const auto& player = item->basePlayerController;
        const bool hasLeft = !player || player->uniquePlayerId.Get() == leaver;
        if (hasLeft) item->Hide();
        return hasLeft;
    });
}

}  // namespace game::core
