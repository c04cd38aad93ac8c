/*
 * Runs one shared notification panel, and a toast beside it, through calls that chain. A message
 * usually starts with Initialize, which hides the parts, goes on with the With methods, which fill
 * and show the parts it needs, and ends with Show. Since the parts are reused, every button goes
 * through Offer, which drops the handler of the message before. The toast has its own group and
 * fade, and neither needs the panel nor changes it.
 */
#include "game/kit/notification_controller.h"

#include "game/kit/buffer_zone_helper.h"
#include "game/kit/loading_events.h"
#include "platform/engine/scenes.h"
#include "platform/engine/tween.h"

namespace game::kit {
namespace {

// WithCharacter picks from these by the number of the PopupCharacterType, so their order must
// follow that enum. A number past the end throws.
constexpr std::array kFaces{"popups/smile", "popups/embarrassed", "popups/sad"};
constexpr float kPopInScale = 0.8f;
constexpr float kPopInSeconds = 0.2f;
constexpr float kToastMargin = 40;

template <class... Parts>
void HideAll(const Parts&... parts) {
    (parts->Hide(), ...);
}

// The back key picks the answer that only closes the question.
Key KeyOfChoice(const NotificationController::Action& action) {
    return action ? Key::None : Key::Escape;
}

}  // namespace

// Creates the panel from its template on the first use, and again when the earlier one is gone.
Ref<NotificationController> NotificationController::Instance() {
    if (Ref<NotificationController> existing = Singleton::Instance()) return existing;
    return Instantiate({"popups/notification", Wire}).Require<NotificationController>();
}

// The paths must match the names in the template. Initialize comes last because it uses the parts
// found here, and it lets a new panel start hidden.
void NotificationController::Wire(Object& root) {
    auto& popup = root.Add<NotificationController>();
    Object& panel = root.Find("Popup/Panel");
    popup.overlay = root.Find("Popup/Overlay");
    popup.notificationPanel = panel;
    popup.character = panel.Find<Image>("Character");
    popup.title = panel.Find("Window/Title");
    popup.titleText = panel.Find<Text>("Window/Title/Label");
    popup.infoTxt = panel.Find<Text>("Window/Info");
    popup.loadingImg = panel.Find("Window/Loading");
    popup.greenBtn = panel.Find<Button>("Window/Buttons/GreenButton");
    popup.redBtn = panel.Find<Button>("Window/Buttons/RedButton");
    popup.singularBtn = panel.Find<Button>("Window/Buttons/SingularButton");
    popup.exitBtn = panel.Find<Button>("Window/ExitButton");
    popup.toastCanvasGroup = root.Find<Group>("Toasts/Toast");
    popup.toastTxt = root.Find<Text>("Toasts/Toast");
    popup.Initialize();
}

NotificationController& NotificationController::Initialize() {
    HideAll(overlay, notificationPanel, title, infoTxt, character, loadingImg, greenBtn, redBtn, singularBtn, exitBtn);
    return *this;
}

NotificationController& NotificationController::WithTitle(std::string text) {
    titleText->text = std::move(text);
    title->Show();
    return *this;
}

NotificationController& NotificationController::WithoutTitle() {
    title->Hide();
    return *this;
}

NotificationController& NotificationController::SetText(std::string info) {
    infoTxt->text = std::move(info);
    infoTxt->Show();
    return *this;
}

NotificationController& NotificationController::WithCharacter(PopupCharacterType characterType) {
    character->sprite = kFaces.at(static_cast<std::size_t>(characterType));
    character->Show();
    return *this;
}

NotificationController& NotificationController::WithGreenButton(std::string label, Action action,
                                                                std::string additionalText) {
    // The pair of buttons and the singular one exclude each other: either of the pair hides the
    // singular one, and WithSingularButton hides both of the pair.
    singularBtn->Hide();
    // The key has to be chosen before the next line moves the action away.
    greenBtn->key = KeyOfChoice(action);
    Offer(*greenBtn, std::move(label), std::move(action), std::move(additionalText));
    return *this;
}

NotificationController& NotificationController::WithRedButton(std::string label, Action action,
                                                              std::string additionalText) {
    singularBtn->Hide();
    redBtn->key = KeyOfChoice(action);
    Offer(*redBtn, std::move(label), std::move(action), std::move(additionalText));
    return *this;
}

NotificationController& NotificationController::WithSingularButton(std::string label, Action action,
                                                                   std::string additionalText) {
    HideAll(greenBtn, redBtn);
    Offer(*singularBtn, std::move(label), std::move(action), std::move(additionalText));
    return *this;
}

NotificationController& NotificationController::WithExitButton(Action action) {
    Offer(*exitBtn, std::move(action));
    return *this;
}

NotificationController& NotificationController::WithoutExitButton() {
    exitBtn->Hide();
    return *this;
}

NotificationController& NotificationController::WithLoadingImage() {
    loadingImg->Show();
    return *this;
}

// Hide cancels this wait, so a message closed early does not leave a timer behind that would close
// a later one.
NotificationController& NotificationController::WithTimeout(float seconds) {
    Invoke(seconds, [this] { Hide(); });
    return *this;
}

void NotificationController::Show() {
    // Only a panel that was not up pops in, from 0.8 of its size to full in 0.2 seconds; a new
    // message on an open panel changes in place. The test has to come before the lines that show
    // the panel.
    if (!IsActive()) {
        // A pop-in still running would go on setting the scale against the new one.
        notificationPanel->StopTweens();
        notificationPanel->SetLocalScale(Vec3(kPopInScale));
        TweenScale(*notificationPanel, Vec3(1), {.seconds = kPopInSeconds, .ease = Ease::OutBack, .unscaled = true});
    }
    overlay->Show();
    notificationPanel->Show();
    // A scene without background zones has nothing to dim, so the panel shows all the same.
    if (Ref<BufferZoneHelper> zones = BufferZoneHelper::Instance()) zones->ActivePopupZone();
}

void NotificationController::Hide() {
    Log::Info("HIde notification");
    if (Ref<BufferZoneHelper> zones = BufferZoneHelper::Instance()) zones->DeactivatePopupZone();
    HideAll(overlay, notificationPanel, loadingImg, greenBtn, redBtn, infoTxt);
    CancelInvokes();
}

// Hides the buttons, the text and the face itself instead of calling Initialize. No button is left
// to close it, so the code that shows it must also call Hide or put another message in its place.
void NotificationController::ShowLoading() {
    HideAll(greenBtn, redBtn, singularBtn, infoTxt, character);
    WithTitle("PLEASE WAIT...").WithLoadingImage().WithoutExitButton().Show();
}

// The button gets no action, so by Offer's rule it just hides the panel.
void NotificationController::ShowText(std::string text, std::string button) {
    Initialize().WithNotificationTitle().SetText(std::move(text)).WithSingularButton(std::move(button)).Show();
}

void NotificationController::ShowLoginFailNotification() {
    ShowNotice("Fail to login, please try again later!");
    LoadingEvents::Instance().onHideLoading();
    StartRoutine(ReloadLoginScene());
}

void NotificationController::ShowDisconnectedNotification() {
    ShowNotice("You were disconnected from the game. Check your internet connection!");
    // Set after ShowNotice, whose own title it replaces.
    WithTitle("Error");
}

void NotificationController::ShowToast(std::string text, float duration, float width, float height) {
    // The toast keeps a margin of 40 on both sides of its parent: in a parent 1000 wide, a width
    // of 1200 is cut to 920, and one of 500 stays.
    const float widest = SizeOf(*toastTxt->Self().Parent()).x - 2 * kToastMargin;
    toastTxt->Self().Require<Rect>().size = {std::min(width, widest), height};
    toastTxt->text = std::move(text);
    toastCanvasGroup->alpha = 1;
    toastCanvasGroup->Show();
    // Without this, the fade of an earlier toast would keep lowering the alpha and then hide the
    // new text too soon.
    toastFade.Stop();
    // The fade takes up the whole duration, with no time at full strength first: a toast of 2
    // seconds is at half alpha after 1.
    toastFade = Tween(*this, 1.f, 0.f, [this](float alpha) { toastCanvasGroup->alpha = alpha; },
                      {.seconds = duration, .ease = Ease::Linear, .onComplete = [this] { toastCanvasGroup->Hide(); }});
}

void NotificationController::ShowServerMaintaining() {
    Initialize()
        .WithCharacter(PopupCharacterType::SAD)
        .WithNotificationTitle()
        .SetText("Server is maintaining...")
        .WithSingularButton("Ok")
        .Show();
}

void NotificationController::ShowNotice(std::string text) {
    ShowText(std::move(text), "OK");
    WithCharacter(PopupCharacterType::SAD);
}

// Gives the button exactly one handler. An action takes the place of hiding, so one that should
// also close the panel has to call Hide itself.
void NotificationController::Offer(Button& button, Action action) {
    // The button still has the handler of its last use, which would otherwise run as well.
    button.onClick.Clear();
    button.onClick.Subscribe(this, action ? std::move(action) : [this] { Hide(); });
    button.Show();
}

void NotificationController::Offer(Button& button, std::string label, Action action, std::string additionalText) {
    button.Self().Find<Text>("Label").text = std::move(label);
    Text& secondLine = button.Self().Find<Text>("AdditionalInfo");
    // Tested before the text is moved away on the next line.
    secondLine.SetActive(!additionalText.empty());
    secondLine.text = std::move(additionalText);
    Offer(button, std::move(action));
}

// Loads the login scene under the notice. The object is kept across scenes before the load, so
// that the notice and this routine outlast the old scene, and is then put under the scene that is
// active afterwards.
Routine NotificationController::ReloadLoginScene() {
    Scenes& scenes = Scenes::Instance();
    Self().KeepAcrossScenes();
    co_await scenes.Load("2_Login");
    Self().SetParent(scenes.Find(scenes.ActiveName()));
}

}  // namespace game::kit
