// Switches the backgrounds of the menu, and dims it while a popup is up.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"

namespace game::kit {

// Changing the background hides all five zones and then shows one, while the popup's zone is
// switched over whichever background is up. The zones are used unchecked, so they must all be set.
class BufferZoneHelper : public FastSingleton<BufferZoneHelper> {
public:
    Ref<Object> baseZone;
    Ref<Object> roomListZone;
    Ref<Object> popupZone;
    Ref<Object> createRoomZone;
    Ref<Object> trainingModeZone;

    void ActiveBaseZone() const { ShowOnly(*baseZone); }
    void ActiveRoomListBg() const { ShowOnly(*roomListZone); }
    void ActiveCreateRoomBg() const { ShowOnly(*createRoomZone); }
    void ActiveTrainingModeZone() const { ShowOnly(*trainingModeZone); }
    void ActivePopupZone() const { popupZone->Show(); }
    void DeactivatePopupZone() const { popupZone->Hide(); }

private:
    void ShowOnly(Object& shown) const {
        // The popup's zone is among these, so a new background also ends the dimming.
        for (const Ref<Object>& zone : {baseZone, roomListZone, popupZone, createRoomZone, trainingModeZone}) {
            zone->Hide();
        }
        shown.Show();
    }
};

}  // namespace game::kit
