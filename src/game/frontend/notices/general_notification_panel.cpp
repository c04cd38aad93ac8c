/*
 * Shows a text by starting a routine that opens the panel, waits 1.5 seconds and clears it; the
 * quit button cuts that wait short.
 */
#include "game/frontend/notices/general_notification_panel.h"

namespace game::frontend {
namespace {

constexpr float kShownSeconds = 1.5f;

}  // namespace

Template GeneralNotificationPanelController::Recipe() {
    return {"popups/notice", [](Object& root) {
                auto& notice = root.Add<GeneralNotificationPanelController>();
                notice.notificationPanel = root.Find("Panel");
                notice.notificationPanelText = root.Find<Text>("Panel");
                notice.quitButton = root.Find<Button>("Panel/Quit");
            }};
}

void GeneralNotificationPanelController::OnStart() {
    quitButton->onClick.Subscribe(this, [this] {
        // A wait left running would clear a later text too early.
        StopAllRoutines();
        Clear();
    });
}

// With texts at 0 and 1 second, the first wait hides the panel at 1.5.
Routine GeneralNotificationPanelController::IEDisplayNotification(std::string content) {
    notificationPanel->Show();
    notificationPanelText->text = std::move(content);
    co_await Seconds(kShownSeconds);
    Clear();
}

void GeneralNotificationPanelController::Clear() const {
    notificationPanel->Hide();
    notificationPanelText->text = "____";
}

}  // namespace game::frontend
