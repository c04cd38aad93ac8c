/*
 * Sets up the hunt's screen when the session starts, then watches the clock for two moments: the
 * last seconds, when the bots change strategy, and the timeout, when the server ends the match.
 * Each participant gets a score row, as long as rows last, and a floating bar whose gauges are
 * handed to the hunter to update. hasStart and nearEndGame see to it that the bots are told once,
 * and not before the setup is done.
 */
#include "game/modes/score/gem_hunter/hud/gem_hunter_ui_controller.h"

#include "game/core/match/base_room_controller.h"
#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/hud/info_bar_parts.h"

namespace game::modes::gem_hunter {

void GemHunterUIController::GameSessionStart() {
    BaseUIController::GameSessionStart();
    controller->Show();
    if (countdownClock) countdownClock->OnTimeOut.Subscribe(this, &GemHunterUIController::EndWhenTheClockRunsOut);
    for (const auto& participant : GlobalGameManager::RoomController()->Participants<BasePlayerGemHunterController>()) {
        SetTargetForScoreBoard(*participant);
        AddInfoBar(*participant);
    }
    listBtn->Show();
    hasStart = true;
}

void GemHunterUIController::EndWhenTheClockRunsOut() const {
    // Every machine with a clock subscribes, but only the one where the clock is the server's ends
    // the match.
    if (countdownClock && countdownClock->IsServer()) GlobalGameManager::EndGame();
}

void GemHunterUIController::SetTargetForScoreBoard(BasePlayerGemHunterController& participant) {
    const PlayerId id = participant.uniquePlayerId;
    // A participant who is already registered, or who comes when the rows are used up, is turned
    // away before currIndex moves. With 4 rows, a fifth hunter gets none but still has a bar.
    if (std::ranges::find(listPlayerRegistered, id) != listPlayerRegistered.end() ||
        currIndex >= std::ssize(playerscoreUi))
        return;
    Log::Info("Register for id: {}", id);
    listPlayerRegistered.push_back(id);
    PlayerScoreUi& row = *playerscoreUi[currIndex++];
    row.Self().Show();
    row.SetTarget(participant);
}

void GemHunterUIController::AddInfoBar(BasePlayerGemHunterController& participant) const {
    Object& bar = Instantiate(playerInforUi, {.parent = parent});
    auto& info = bar.Require<PlayerInforUi>();
    info.SetTarget(participant.Self());
    // The bar's template must have parts named Gems, Bullets and Hearts with these components; the
    // lookups are used without a check.
    participant.SetInfor(info, bar.FindBelow("Gems")->Require<UIGemCollectControll>(),
                         bar.FindBelow("Bullets")->Require<BulletBarPlayerGemHunterControll>(),
                         bar.FindBelow("Hearts")->Require<HpBarPlayerGemHunterControll>());
}

// The clock goes with the server, when a phone loses it.
void GemHunterUIController::OnUpdate() {
    if (!countdownClock) return;
    const int left = countdownClock->currentTime;
    // Fires at the first reading from 29 down to 1; 30 is still too early, and a clock at 0 is not
    // taken for the final stretch.
    if (!hasStart || nearEndGame || left <= 0 || left >= kNearEnd) return;
    // Stays set for good, so the bots are not told again on every frame.
    nearEndGame = true;
    for (const auto& player : GlobalGameManager::RoomController()->Participants<BotGemHunterController>()) {
        player->ChangeBotStragedyWhenNearTimeOut();
    }
}

void GemHunterUIController::OnStartSpectatingMode() {
    controller->Hide();
    listBtn->Hide();
}

// Hides the controls again even if spectating has already done so, since a match can end without
// that mode.
void GemHunterUIController::MiniGameEnd() {
    BaseUIController::MiniGameEnd();
    controller->Hide();
    listBtn->Hide();
}

}  // namespace game::modes::gem_hunter
