// What kick the bomb shows and nobody else needs to know: the controls and the clock, the fade when you are blown up,
// the boss's opening laugh, and names that stay upright under a camera that looks down.
#pragma once

#include "game/core/clocks/timer_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/match/base_map_preview_controller.h"
#include "game/modes/bomb/kick_the_bomb/the_one.h"
#include "platform/ui/graphics.h"
#include "platform/ui/stick.h"

namespace game::modes::kick_the_bomb {

class BombManBoss;

// A haze that fades in when it is shown, from wherever its alpha stands.
class DeathIndicator : public Component {
public:
    Ref<Graphic> img;
    float targetAlpha = 0.3f;
    float timeFadeIn = 0.35f;  // seconds
    float timeStay = 1;
    float timeFadeOut = 0.6f;

    void FadeIn();
    void FadeOut();
    void OnAlphaUpdate(float value) const;
    // From clear up to its alpha, frame by frame, then a pause of half a second. A scene may play it in place of the
    // fade from where the alpha stands: PlayStartSequence stops that fade first.
    Routine IEStartSequence();
    void PlayStartSequence();

protected:
    void OnCreate() override;
    void OnEnable() override { FadeIn(); }

private:
    Routine IETween(float from, float to, float seconds, float delay);

    RoutineHandle fading;
};

class KickBombUIController : public BaseUIController, public ISpectatingMode {
public:
    static Ref<KickBombUIController> Instance() { return TheOne<KickBombUIController>(); }

    Ref<TimerClockController> clockController;
    Ref<Stick> joystick;
    Ref<Object> punchBombBtn;
    Ref<Object> deadthIndicator;

    void GameSessionStart() override;
    void SpectatingModeStart() override { ShowControls(false); }
    void OnStartSpectatingMode() override { deadthIndicator->Hide(); }
    // Nothing is left to steer or kick, so the controls go with the body.
    void ShowDeathIndicator() const {
        deadthIndicator->Show();
        ShowControls(false);
    }

protected:
    void OnCreate() override { TheOne<KickBombUIController>() = this; }
    void OnStart() override;
    void OnDestroy() override;
    void RegisterWithGameController(BaseGameController& game) override;
    void MiniGameEnd() override;

private:
    void ShowControls(bool show) const;
};

// The opening: the boss laughs and everybody cowers, while the match gets ready underneath. It waits for nothing.
// The scene loads behind the ready screen, so it plays when the scene is first seen: at the map preview.
class KickBombCutSceneController : public Component {
public:
    Ref<BombManBoss> bombManBoss;
    Ref<Object> cameraWork;
    Ref<Object> cinematicTimelineObj;
    Ref<Object> cutSceneEnviroment;

    void CutSceneStart() const;
    void BossLaugh() const;
    void PlayerScare() const;
    void FinishCutScene() const { Log::Info("Finish cut scene"); }
    void CutSceneEnd();

protected:
    void OnStart() override;
};

// The base's preview, which also raises the curtain on the opening; one caught up into a running match skips it.
class KickBombMapPreviewController : public BaseMapPreviewController {
public:
    Ref<KickBombCutSceneController> cutScene;

    void MapPreviewStart() override;
};

// Keeps a name label facing up at a camera overhead, with its angles locked where a scene asks.
class KickBombName : public Component {
public:
    bool isLockXRotation = false;
    float lockXAngle = 0;  // degrees
    bool isLockYRotation = false;
    float lockYAngle = 0;

private:
    void OnLateUpdate() override;
};

}  // namespace game::modes::kick_the_bomb
