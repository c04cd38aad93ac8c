#include "game/frontend/tutorial/character_show_text_in_tutorial.h"

#include "platform/engine/tween.h"

namespace game::frontend {
namespace {

constexpr float kDimSeconds = 0.5f;
constexpr float kDimDelay = 0.5f;
constexpr float kBubbleDelay = 0.1f;
constexpr float kHintDelay = 0.2f;
constexpr float kMaskSeconds = 0.15f;
constexpr Vec3 kMaskAway{15000, 15000, 0};

}  // namespace

void CharacterShowTextIntutorial::OnCreate() {
    txtShow->text.clear();
    character->Hide();
    bubbleText->Hide();
    bgDen->color = clearColor;
    bgDen->Self().Show();
    btnEndStep->Self().Hide();
    needTimeOut = false;
    textTabToContinue->Hide();
}

void CharacterShowTextIntutorial::ShowText(std::string shown, std::function<void()> action, bool withTimeOut,
                                           float seconds) {
    listHightlight.clear();
    bgDen->color = clearColor;
    bgDen->Self().Show();
    btnEndStep->onClick.Clear();
    needTimeOut = withTimeOut;
    timeOut = seconds;
    actionWait = std::move(action);
    text = std::move(shown);
    const Ref<Box> dim = bgDen;
    Tween<Color>(*this, clearColor, blurColor, [dim](Color color) { dim->color = color; },
                 {.seconds = kDimSeconds, .delay = kDimDelay, .onComplete = [this] { ShowBuble(); }});
}

void CharacterShowTextIntutorial::ShowBuble() {
    character->Show();
    Invoke(kBubbleDelay, [this] {
        txtShow->text = text;
        bubbleText->Show();
        btnEndStep->Self().Show();
        Invoke(kHintDelay, [this] {
            textTabToContinue->Show();
            AddListenerBtn();
            if (needTimeOut) pendingTimeOut = Invoke(timeOut, [this] { WaitEndTimeOut(); });
        });
    });
}

void CharacterShowTextIntutorial::AddListenerBtn() {
    btnEndStep->onClick.Clear();
    btnEndStep->onClick.Subscribe(this, &CharacterShowTextIntutorial::OnTextDone);
}

// The player's tap.
void CharacterShowTextIntutorial::OnTextDone() {
    btnEndStep->Self().Hide();
    if (const auto action = std::exchange(actionWait, nullptr)) action();
    textTabToContinue->Hide();
    pendingTimeOut.Stop();
    HidenShow();
}

void CharacterShowTextIntutorial::WaitEndTimeOut() {
    btnEndStep->Self().Hide();
    textTabToContinue->Hide();
    if (const auto action = std::exchange(actionWait, nullptr)) action();
    HidenShow();
}

void CharacterShowTextIntutorial::HidenShow() {
    for (const Ref<Object>& mask : listMask) {
        if (!mask) continue;
        TweenLocalPosition(*mask, kMaskAway, {.seconds = kMaskSeconds, .onComplete = [mask] {
                                                  if (mask) mask->Destroy();
                                              }});
    }
    listMask.clear();
    txtShow->text.clear();
    character->Hide();
    bubbleText->Hide();
    bgDen->color = clearColor;
    bgDen->Self().Hide();
    btnEndStep->Self().Hide();
    textTabToContinue->Hide();
}

}  // namespace game::frontend
