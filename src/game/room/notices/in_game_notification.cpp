/*
 * Turns a NotificationMessage that reaches the client into a banner. The handler sets the text and
 * shows the banner object, whose InGameNotificationUI starts its flight on being enabled and hides
 * the object at the end. onNotice is raised once the banner is shown, without waiting for the
 * flight.
 */
#include "game/room/notices/in_game_notification.h"

#include "platform/engine/tween.h"
#include "platform/net/session/network_client.h"
#include "platform/ui/canvas.h"

namespace game::room {

Template InGameNotificationHandler::Recipe() {
    return {"popups/banner", [](Object& root) {
                auto& handler = root.Add<InGameNotificationHandler>();
                handler.notificationMessageUI = root.Find("Banner");
                handler.txtNotification = root.Find<Text>("Banner");
                handler.notificationMessageUI->Add<InGameNotificationUI>();
            }};
}

void InGameNotificationHandler::HandleNotificationMessage(const NotificationMessage& message) {
    static const OrderedMap<NotificationType, std::string_view> kEndings{
        {NotificationType::DISSCONNECT, " Disconnected!"},
        {NotificationType::PLAYER_COMPLETE_GAME, " Complete Game!"},
        {NotificationType::PLAYER_DIE, " Die!"},
    };
    if (const std::string_view* ending = kEndings.Find(message.type)) {
        txtNotification->text = fmt::format("Player {}{}", message.playerName, *ending);
    }
    notificationMessageUI->Show();
    onNotice();
}

void InGameNotificationHandler::OnStart() {
    NetworkClient::Instance().RegisterHandler<NotificationMessage>(
        this, &InGameNotificationHandler::HandleNotificationMessage);
}

Routine InGameNotificationUI::FlyPast() {
    const Vec3 middle(0, Self().LocalPosition().y, 0);
    const Vec3 screenWidth = kRight * Canvas::ScreenSize().x;
    // A tween left over from an earlier flight would go on pulling at the position set next.
    Self().StopTweens();
    Self().SetLocalPosition(middle + screenWidth);
    TweenLocalPosition(Self(), middle, {.seconds = timeAnimate, .ease = flyInanimationEaseType});
    // The slide in is not awaited, so it runs inside this wait: of the 2 s, 0.35 go to sliding and
    // 1.65 to resting in the middle.
    co_await Seconds(timeShowNotification);
    co_await TweenLocalPosition(Self(), middle - screenWidth,
                                {.seconds = timeAnimate, .ease = flyOutanimationEaseType});
    // Hiding the object is what lets the next Show enable it again and so start a new flight.
    Hide();
}

}  // namespace game::room
