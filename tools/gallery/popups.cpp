/*
 * Puts up the game's popups and notices with sample content, one function for each that needs more
 * than a single call. Popups maps the names used on the command line to these functions. Some go
 * through the shared notification controller, while others are instantiated here from their own
 * recipe or prefab.
 */
#include "popups.h"

#include "game/devtools/fps_display.h"
#include "game/frontend/notices/general_notification_panel.h"
#include "game/frontend/popups/game_over_ui.h"
#include "game/kit/exit_pop_up.h"
#include "game/kit/notification_controller.h"
#include "game/room/notices/in_game_notification.h"
#include "platform/engine/prefab.h"

namespace gallery {
namespace {

using namespace game;

// Dereferenced at once, so the controller must exist before a popup is asked for; the gallery
// opens its client first.
NotificationController& Popup() {
    return *NotificationController::Instance();
}

void ShowQuestion() {
    Popup()
        .Initialize()
        .WithNotificationTitle()
        .SetText("This account is already exists. Do you want to switch to this account?")
        .WithCharacter(PopupCharacterType::EMBRASSING)
        .WithGreenButton("Okay")
        .WithRedButton("Cancel")
        .WithExitButton()
        .Show();
}

// Accented letters, a color tag and an emoji in one popup show at a glance how the text is drawn.
void ShowOffer() {
    Popup()
        .Initialize()
        .WithTitle("Chúc mừng!")
        .SetText("You won <color=#F5365C>250 coins</color> 🎉")
        .WithCharacter(PopupCharacterType::SMILE)
        .WithSingularButton("Claim", {}, "once a day")
        .Show();
}

void ShowError() {
    // Built from prefabs without the controller, so it needs a canvas of its own.
    Instantiate({.wire = [](Object& root) {
        root.Add<Canvas>();
        LoadPrefab(root.AddChild("Dimmer"), "ui/dimmer");
        LoadPrefab(root.AddChild("Error"), "popups/error", Json::Members{{"text", "Your name can't be empty!"}});
    }});
}

void ShowBanner() {
    // Instantiated first, because the next line already reaches for the instance.
    Instantiate(InGameNotificationHandler::Recipe());
    InGameNotificationHandler::Instance()->HandleNotificationMessage(
        {NotificationType::PLAYER_COMPLETE_GAME, "Nguyễn Minh"});
}

void ShowGeneralNotice() {
    // The same order as for the banner: first the object, then its instance.
    Instantiate(GeneralNotificationPanelController::Recipe());
    GeneralNotificationPanelController::Instance()->DisplayNotification("The room is getting ready");
}

}  // namespace

const std::map<std::string, std::function<void()>>& Popups() {
    // Made on the first call and kept, so the reference stays valid for the option check as well
    // as for the later lookup.
    static const std::map<std::string, std::function<void()>> popups{
        {"banner", ShowBanner},
        {"disconnected", [] { Popup().ShowDisconnectedNotification(); }},
        {"error", ShowError},
        {"exit", [] { Instantiate(ExitPopUp::Recipe()); }},
        {"fps", [] { Instantiate(FpsDisplay::Recipe()); }},
        {"game-over", [] { Instantiate(GameOverUI::Recipe()); }},
        {"general", ShowGeneralNotice},
        {"loading", [] { Popup().ShowLoading(); }},
        {"offer", ShowOffer},
        {"question", ShowQuestion},
        {"text", [] { Popup().ShowText("The host has left the room.", "OK"); }},
        {"toast", [] { Popup().ShowToastCanotStartGame(); }},
    };
    return popups;
}

}  // namespace gallery
