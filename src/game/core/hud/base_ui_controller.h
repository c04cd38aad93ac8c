// The base of every mode's HUD. It sits on the HUD's canvas.
#pragma once

#include "game/core/match/observers.h"
#include "platform/ui/button.h"

namespace game::core {

class BaseUIController : public BaseGameControllerObserver {
public:
    GameEnum gameEnum = GameEnum::MathGame;
    Ref<Object> waitingTxt;
    Ref<Object> gameOverUI;
    // Both start hidden; a mode may show them.
    Ref<Button> quitBtn;
    Ref<Button> x2SpeedButton;

    void StartCountdown() const { waitingTxt->Hide(); }
    void GameSessionStart() override { waitingTxt->Hide(); }
    void GameSessionEnd() final { MiniGameEnd(); }
    virtual void OnStartSpectatingMode() {}
    // For a player who is out of a match that the phone hosts, and has only bots left to watch.
    void ShowX2SpeedButton() const;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void MiniGameEnd();

private:
    void Quit() const;
};

}  // namespace game::core
