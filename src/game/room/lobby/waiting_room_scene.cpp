/*
 * Builds the waiting room's object tree. The room object with its panel and bot parts is made on
 * every run, while the screen and the watchdog are added only when the run is not headless.
 */
#include "game/room/lobby/waiting_room_scene.h"

#include "game/room/bots/bot_data_holder.h"
#include "game/room/chat/bot_chatting_manager.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/lobby/waiting_room_screen.h"
#include "game/room/session/checking_stuck_in_waiting_room.h"

namespace game::room {

Template WaitingRoomScene() {
    return {.wire = [](Object& root) {
        Object& room = root.AddChild("Room");
        auto& panel = room.Add<RoomPanelController>();
        room.Add<BotDataHolder>();
        room.Add<BotChattingManager>();
        if (Runtime::Current().Options().headless) return;

        // This is where the panel gets its screen, so after a headless run of this recipe
        // panel.screen has not been set.
        panel.screen = Instantiate(WaitingRoomScreen::Recipe(), {.parent = root}).Require<WaitingRoomScreen>();
        root.AddChild("Watchdog").Add<CheckingStuckInWaitingRoom>();
    }};
}

}  // namespace game::room
