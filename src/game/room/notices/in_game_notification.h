// The banner that tells the others when a player drops out, finishes or dies.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "game/room/messages/room_messages.h"
#include "platform/engine/curve.h"
#include "platform/ui/text.h"

namespace game::room {

class InGameNotificationHandler : public FastSingleton<InGameNotificationHandler> {
public:
    static Template Recipe();

    Ref<Text> txtNotification;
    Ref<Object> notificationMessageUI;

    // After every notice, for the match to refresh its count of players.
    Event<> onNotice;

    void HandleNotificationMessage(const NotificationMessage& message);

protected:
    void OnStart() override;
};

// Each time it is shown, it slides in from the right, waits, and leaves to the left.
class InGameNotificationUI : public Component {
public:
    float timeShowNotification = 2;  // from the start of one slide to the start of the other
    float timeAnimate = 0.35f;
    Ease flyInanimationEaseType = Ease::OutBack;
    Ease flyOutanimationEaseType = Ease::InBack;

protected:
    void OnEnable() override { StartRoutine(FlyPast()); }

private:
    Routine FlyPast();
};

}  // namespace game::room
