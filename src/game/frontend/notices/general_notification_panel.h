// A plain panel that shows any text for a moment.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::frontend {

class GeneralNotificationPanelController : public FastSingleton<GeneralNotificationPanelController> {
public:
    static Template Recipe();

    Ref<Object> notificationPanel;
    Ref<Text> notificationPanelText;
    Ref<Button> quitButton;

    // A second text takes the place of the first, and leaves when that one would have.
    void DisplayNotification(std::string content) { StartRoutine(IEDisplayNotification(std::move(content))); }

protected:
    void OnStart() override;

private:
    Routine IEDisplayNotification(std::string content);
    void Clear() const;
};

}  // namespace game::frontend
