#include "game/devtools/fps_display.h"

#include "platform/ui/button.h"

namespace game::devtools {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kSmoothEnough = 55;
constexpr Color kGood = Color::Hex(0x5FD75A);
constexpr Color kBad = Color::Hex(0xFF5470);

}  // namespace

Template FpsDisplay::Recipe() {
    return {"devtools/fps", [](Object& root) {
                auto& display = root.Add<FpsDisplay>();
                display.readout = root.Find<Text>("Fps");
                root.Find<Button>("Fps").onClick.Subscribe(&display, &FpsDisplay::ResetAvgFps);
            }};
}

void FpsDisplay::ResetAvgFps() {
    _fpsCount = 0;
    _currentAvgFPS = 0;
}

void FpsDisplay::OnUpdate() {
    // Easing up from zero would put hundreds of frames a second into the average.
    _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), _deltaTime > 0 ? kSmoothing : 1);
    if (_deltaTime <= 0) return;
    const float fps = 1 / _deltaTime;
    UpdateCumulativeMovingAverageFPS(fps);
    readout->text = fmt::format(" {:04.1f}ms {:03.0f}fps {:05.1f}Avg", _deltaTime * 1000, fps, _currentAvgFPS);
}

void FpsDisplay::UpdateCumulativeMovingAverageFPS(float fps) {
    _currentAvgFPS += (fps - _currentAvgFPS) / static_cast<float>(++_fpsCount);
    readout->color = _currentAvgFPS > kSmoothEnough ? kGood : kBad;
}

}  // namespace game::devtools
