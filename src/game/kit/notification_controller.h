// A scene's one modal popup and its toast. Screens configure the popup by chained calls:
//     NotificationController::Instance()->Initialize().WithTitle("Hi").SetText("...").WithSingularButton("OK").Show();
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace game::kit {

enum class PopupCharacterType { SMILE, EMBRASSING, SAD };

class NotificationController : public Singleton<NotificationController> {
public:
    // A button with an action runs it and leaves the popup up. One without hides the popup.
    using Action = std::function<void()>;

    // Never absent: a scene gets its popup at the first use, and takes it along when it is unloaded.
    static Ref<NotificationController> Instance();

    float copiedDuration = 3;  // seconds that a canned toast stays

    // Begins every popup by hiding all its parts. A time-out that is running goes on.
    NotificationController& Initialize();
    NotificationController& WithTitle(std::string title);
    NotificationController& WithNotificationTitle() { return WithTitle("NOTIFICATION"); }
    NotificationController& WithoutTitle();
    // It takes markup: pass what a player typed through EscapeMarkup.
    NotificationController& SetText(std::string info);
    NotificationController& WithCharacter(PopupCharacterType characterType);
    NotificationController& WithGreenButton(std::string label, Action action = {}, std::string additionalText = {});
    NotificationController& WithRedButton(std::string label, Action action = {}, std::string additionalText = {});
    NotificationController& WithSingularButton(std::string label, Action action = {}, std::string additionalText = {});
    NotificationController& WithExitButton(Action action = {});
    NotificationController& WithoutExitButton();
    NotificationController& WithLoadingImage();
    NotificationController& WithTimeout(float seconds);

    void Show();
    void Hide();
    bool IsActive() const { return notificationPanel->IsActive(); }

    // The busy popup, which stays until Hide.
    void ShowLoading();
    void ShowText(std::string text, std::string button);
    // With a sad face and "OK".
    void ShowNotice(std::string text);
    void ShowNetworkNotification() { ShowNotice("Network connection not found!!"); }
    void ShowLinkAccFailedNotification() { ShowNotice("Fail to link account, please try again later!"); }
    void ShowConnectionError() { ShowNotice("Connection error, please try again!"); }
    void ShowMaintaingNotification() { ShowNotice("Server is maintaining, please try again later!"); }
    // The room servers do not answer.
    void ShowServerMaintaining();
    void ShowRequireLoginNotification() { ShowNotice("Please login to use this feature!"); }
    void ShowCantJoinRoom() { ShowNotice("Unable to join this room!"); }
    // Stays up while the login scene loads again behind it.
    void ShowLoginFailNotification();
    void ShowDisconnectedNotification();

    // It fades over `duration` seconds, and replaces the one before it.
    void ShowToast(std::string text, float duration, float width, float height);
    void ShowToastCopied() { ShowToast("COPIED", copiedDuration, 280, 98); }
    void ShowToastInviteFriendSuccess() { ShowToast("Request Sent!", copiedDuration, 540, 121); }
    void ShowToastWrongFriendId() { ShowToast("Wrong ID!", copiedDuration, 430, 121); }
    void ShowToastCanotStartGame() {
        ShowToast("The game needs at least 2 players to start!", copiedDuration, 1300, 121);
    }
    void ShowToastAlreadyFriend() { ShowToast("This player is your friend already.", copiedDuration, 1270, 121); }
    void ShowToastDeleted() { ShowToast("DELETED!", copiedDuration, 330, 98); }

private:
    static void Wire(Object& root);

    void Offer(Button& button, Action action);
    void Offer(Button& button, std::string label, Action action, std::string additionalText);
    Routine ReloadLoginScene();

    Ref<Object> overlay;
    Ref<Object> notificationPanel;
    Ref<Object> title;
    Ref<Text> titleText;
    Ref<Text> infoTxt;
    Ref<Image> character;
    Ref<Object> loadingImg;
    Ref<Button> greenBtn;
    Ref<Button> redBtn;
    Ref<Button> singularBtn;
    Ref<Button> exitBtn;
    Ref<Group> toastCanvasGroup;
    Ref<Text> toastTxt;
    RoutineHandle toastFade;
};

}  // namespace game::kit
