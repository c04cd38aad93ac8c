/*
 * Lets the player try a password for one room. Open fills the card and shows the input, and
 * InvokeJoinRoomEvent sends the text through that card's JoinServer. The verdict comes back as an
 * event of VadedNetworkManager: a wrong password shows the message for a second, and a failed
 * connection closes the screen. Wire ties the parts together.
 */
#include "game/frontend/rooms/password_prompt.h"

#include "game/core/board/pop.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::frontend {

void EnterPasswordController::OnCreate() {
    passwordTextField = Self().Find<TextInput>("Password");
    passwordIncorrect = Self().Find("Incorrect");
    passwordTextField->onSubmit.Subscribe(this, [this](const std::string&) { InvokeJoinRoomEvent(); });
    Self().Find<Button>("Submit").onClick.Subscribe(this, &EnterPasswordController::InvokeJoinRoomEvent);
}

void EnterPasswordController::OnEnable() {
    // A message left active from an earlier visit would keep ShowIncorrectPassword from starting
    // its timer.
    passwordIncorrect->Hide();
    passwordTextField->text.clear();
    // The field is enabled after this.
    Invoke(0, [this] { passwordTextField->Focus(); });
}

void EnterPasswordController::InvokeJoinRoomEvent() {
    // An empty password is refused here, without a join.
    if (passwordTextField->text.empty()) return ShowIncorrectPassword();
    roomCardController->JoinServer(passwordTextField->text);
}

void EnterPasswordController::ShowIncorrectPassword() {
    // It is masked, so it cannot be corrected.
    passwordTextField->text.clear();
    passwordTextField->Focus();
    // A second wrong try after 0.5 seconds does not restart the timer, so the message still goes
    // at 1 second.
    if (!passwordIncorrect->IsActiveSelf()) StartRoutine(IEShowIncorrectPassword());
}

Routine EnterPasswordController::IEShowIncorrectPassword() {
    passwordIncorrect->Show();
    Pop(*passwordIncorrect, 0.6f);
    co_await Seconds(1);
    passwordIncorrect->Hide();
}

PasswordInputScreenController& PasswordInputScreenController::Wire(Object& screen, SmallPopupController& smallPopup) {
    auto& card = RoomCardController::Wire(screen.Find("Window/Room"));
    auto& input = smallPopup.passwordInputComponent->Add<EnterPasswordController>();
    // Window and input share this one card, so the room set in Open is the one that JoinServer is
    // called for.
    input.roomCardController = card;

    auto& controller = screen.Add<PasswordInputScreenController>();
    controller.passwordRoomCard = card;
    controller.smallPopup = smallPopup;
    controller.input = input;
    screen.Find<Button>("Window/Close")
        .onClick.Subscribe(&controller, &PasswordInputScreenController::DeactivatePasswordInput);
    return controller;
}

void PasswordInputScreenController::Open(const GameContainer& room) {
    passwordRoomCard->SetData(room, true);
    Show();
    smallPopup->TurnPasswordInput(true);
}

void PasswordInputScreenController::DeactivatePasswordInput() const {
    smallPopup->TurnPasswordInput(false);
    Hide();
}

// Only while it is up: a refusal that nobody listens for ends in the usual notice.
void PasswordInputScreenController::OnEnable() {
    const auto manager = VadedNetworkManager::Instance();
    manager->onWrongPassword.Subscribe(this, [this] { input->ShowIncorrectPassword(); });
    manager->onConnectFailed.Subscribe(this, &PasswordInputScreenController::DeactivatePasswordInput);
}

void PasswordInputScreenController::OnDisable() {
    const auto manager = VadedNetworkManager::Instance();
    // The manager may be gone by now, and then there is nothing to unsubscribe from.
    if (!manager) return;
    manager->onWrongPassword.Unsubscribe(this);
    manager->onConnectFailed.Unsubscribe(this);
}

}  // namespace game::frontend
