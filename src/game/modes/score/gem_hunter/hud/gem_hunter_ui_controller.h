// The hunt's screen: the stick and the fire button, the clock, a row for each hunter's gems and a bar over each
// hunter. It also ends the match when the clock runs out, on the server, and turns the bots on the leader near the end.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/hud/player_panels.h"
#include "platform/ui/stick.h"

namespace game::modes::gem_hunter {

class BasePlayerGemHunterController;

class GemHunterUIController : public BaseUIController {
public:
    static constexpr int kNearEnd = 30;  // seconds left at which the bots go for the leader

    Ref<Stick> joyStick;
    Ref<Object> controller;  // the stick and the buttons
    Ref<Object> listBtn;     // the buttons
    Ref<CountDownClockController> countdownClock;
    std::vector<Ref<PlayerScoreUi>> playerscoreUi;
    Template playerInforUi;  // the bar over a hunter, with its gauges
    Ref<Object> parent;      // of the bars

    bool HasStart() const { return hasStart; }
    bool NearEndGame() const { return nearEndGame; }
    const std::vector<PlayerId>& Registered() const { return listPlayerRegistered; }

    void GameSessionStart() override;
    void SetTargetForScoreBoard(BasePlayerGemHunterController& participant);
    void HideControll() const { controller->Hide(); }
    void ShowControll() const { controller->Show(); }
    void OnStartSpectatingMode() override;

protected:
    void MiniGameEnd() override;

private:
    void OnUpdate() override;
    void EndWhenTheClockRunsOut() const;
    void AddInfoBar(BasePlayerGemHunterController& participant) const;

    std::vector<PlayerId> listPlayerRegistered;
    int currIndex = 0;
    bool hasStart = false;
    bool nearEndGame = false;
};

}  // namespace game::modes::gem_hunter
